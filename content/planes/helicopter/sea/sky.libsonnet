// What passes far off over the rescue base: a seaplane on its floats, gulls, and a parcel coming down on its parachute.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sky = import 'planes/world/air/travellers.libsonnet';
local art = kit.sheet(import 'planes/helicopter/sea/sea.sheet');

[
  sky.traveller(art, 'seaplane', 1.9, { seaplaneProp: { components: anim.idle.breathe(0.6, 0.15) } }),
  sky.traveller(art, 'gulls', 1.6, { ['gull' + i]: { components: anim.idle.breathe(0.3, 0.6, phase=i / 3) } for i in [1, 2, 3] }),
  sky.traveller(art, 'parachute', 1.8),
]
