// The future airfield's sun: ringed like a planet, looking out through its visor.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/future/sea/sea.sheet');

art.rig('futureSun', {
  futureSun: { scale: 7 },
  futureRays: { components: anim.idle.spin(-50) },
  sunRing: { components: anim.idle.sway(5, 5) },
  futureSunFace: { components: anim.idle.bob(0.04, 3) },
  sunRingFront: { components: anim.idle.sway(5, 5) },
}, [0, 0, 0], 5, 'Sky')
