local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Sleigh', sheet(import 'boats/christmas/boats/sleigh.sheet'), horn='bell', motor='engine_electric', kind='fast'),
  boat('Icebreaker', sheet(import 'boats/christmas/boats/icebreaker.sheet'), horn='horn_ship', motor='engine_boat', kind='heavy',
       garland=[[-0.6, 4], [-0.23, 3.53], [0.13, 3.1], [0.5, 2.75], [0.87, 2.5], [1.23, 2.33], [1.6, 2.2]]),
  boat('Fir', sheet(import 'boats/christmas/boats/fir.sheet'), horn='chime'),
  boat('Gingerbread', sheet(import 'boats/christmas/boats/gingerbread.sheet'), horn='jelly', kind='light', rise=0.3),
]
