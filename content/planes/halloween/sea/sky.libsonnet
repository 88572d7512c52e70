// What passes far off in the spooky sky: a smiling witch on her broom with her cat, bats, and a balloon with a moon.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/halloween/sea/sea.sheet');

[
  sky.traveller(art, 'witch', 2, { witchCat: { components: anim.idle.sway(10, 1.8) } }),
  sky.traveller(art, 'bats', 1.8, { ['bat' + i]: { components: anim.idle.breathe(0.25, 0.5, phase=i / 4) } for i in [1, 2, 3] }),
  sky.traveller(art, 'moonBalloon', 2.2),
]
