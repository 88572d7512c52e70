// The rescue base's sun: high and bright, its flying goggles pushed up on its brow.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/helicopter/sea/sea.sheet');

art.rig('rescueSun', {
  rescueSun: { scale: 7 },
  rescueRays: { components: anim.idle.spin(40) },
  rescueSunFace: { components: anim.idle.sway(5, 5) },
  sunGoggles: { components: anim.idle.bob(0.02, 2.4) },
}, [0, 0, 0], 5, 'Sky')
