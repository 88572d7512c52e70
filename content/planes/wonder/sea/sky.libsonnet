// What passes far off in the wonder sky: a unicorn balloon, a kite with a smile and its tail of bows, and butterflies.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/wonder/sea/sea.sheet');

[
  sky.traveller(art, 'unicornBalloon', 2.2),
  sky.traveller(art, 'kite', 1.7, { kiteTail: { components: anim.idle.sway(12, 1.8) } }),
  sky.traveller(art, 'butterflies', 1.6, { ['butterfly' + i]: { components: anim.idle.breathe(0.3, 0.45, phase=i / 3) } for i in [1, 2, 3] }),
]
