// What passes far off in the future sky: a delivery drone, a flying saucer with a friendly green pilot, and a hover
// bus.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/future/sea/sea.sheet');

[
  sky.traveller(art, 'drone', 1.8, { rotor1: { components: anim.idle.breathe(0.5, 0.2) }, rotor2: { components: anim.idle.breathe(0.5, 0.2, phase=0.5) } }),
  sky.traveller(art, 'saucer', 1.9, { saucerLights: { components: anim.idle.pulse(0.12, 0.8) } }),
  sky.traveller(art, 'hoverBus', 2, { busGlow: { components: anim.idle.breathe(0.2, 1) } }),
]
