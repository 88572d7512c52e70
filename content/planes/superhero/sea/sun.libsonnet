// The heroes' sun: its star rays spinning, and a hero's mask over its eyes.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/superhero/sea/sea.sheet');

art.rig('heroSun', {
  heroSun: { scale: 7 },
  heroRays: { components: anim.idle.spin(30) },
  heroSunFace: { components: anim.idle.sway(5, 4) },
  heroMask: { components: anim.idle.bob(0.03, 1.8) },
}, [0, 0, 0], 5, 'Sky')
