// The wonder airfield's sun: warm as a sunset, with petals for rays and hearts on its cheeks.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/wonder/sea/sea.sheet');

art.rig('sunsetSun', {
  sunsetSun: { scale: 7 },
  sunsetPetals: { components: anim.idle.spin(70) },
  sunsetFace: { components: anim.idle.sway(5, 6) },
}, [0, 0, 0], 5, 'Sky')
