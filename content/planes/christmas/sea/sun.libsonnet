// The winter airfield's sun: pale and low, in a bobble hat, its cheeks rosy with the cold.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/christmas/sea/sea.sheet');

art.rig('winterSun', {
  winterSun: { scale: 7 },
  winterRays: { components: anim.idle.spin(60) },
  winterSunFace: { components: anim.idle.sway(4, 6) },
  bobbleHat: { components: anim.idle.sway(6, 3.2) },
}, [0, 0, 0], 5, 'Sky')
