// What passes far off in the winter sky: a sleigh pulled by two reindeer, snow geese, and a balloon with snowflakes.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/christmas/sea/sea.sheet');

[
  sky.traveller(art, 'sleigh', 2.2, { reindeer1: { components: anim.idle.bob(0.06, 0.7) }, reindeer2: { components: anim.idle.bob(0.06, 0.7, phase=0.5) } }),
  sky.traveller(art, 'snowGeese', 1.8, sky.flapping()),
  sky.traveller(art, 'snowBalloon', 2.2),
]
