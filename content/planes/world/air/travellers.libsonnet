// What passes far off in the sky, drifting to the left. An island may give its own `travellers` in its manifest; the
// airfield's are for the others.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/air.sheet');

{
  local sky = self,

  // One of them, from a rig of `sheet` facing right. `parts` gives components to its groups; the whole bobs gently.
  traveller(sheet, id, size, parts={}):: kit.object(id, children=sheet.rig(id, parts { [id]: { name: 'Picture', components: anim.idle.bob(0.3, 5) } }, order=5, sortingLayer='Middle_1') { scale: [-size, size, 1] }),
  // The five wings of a flock, beating a little out of step.
  flapping(prefix='wing', count=5):: { [prefix + i]: { components: anim.idle.breathe(0.7, 0.8, phase=i / 6) } for i in std.range(1, count) },

  airfield: [
    sky.traveller(art, 'farBalloon', 2.2),
    sky.traveller(art, 'geese', 1.8, sky.flapping()),
    sky.traveller(art, 'farBlimp', 2.2),
    sky.traveller(art, 'farRainbow', 2.6),
    sky.traveller(art, 'farBiplane', 2),
  ],

  passers(travellers):: spawning.passers('Travellers', [-10, 52], 24, [1, 2.5], 2.5, travellers),
}
