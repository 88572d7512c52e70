// What passes far off in the heroes' sky: a hero flying with a fist out and a cape in the wind, and a blimp with a
// star, sweeping its searchlight.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/superhero/sea/sea.sheet');

[
  sky.traveller(art, 'caped', 1.8, { cape: { components: anim.idle.sway(10, 0.6) } }),
  sky.traveller(art, 'searchBlimp', 2, { searchBeam: { components: anim.idle.sway(14, 3) } }),
]
