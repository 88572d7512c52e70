local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Sleigh', sheet(import 'boats/christmas/boats/sleigh.sheet'), horn='bell', motor='engine_electric'),
  boat('Icebreaker', sheet(import 'boats/christmas/boats/icebreaker.sheet'), horn='horn_ship', motor='engine_boat'),
  boat('Fir', sheet(import 'boats/christmas/boats/fir.sheet'), horn='chime'),
  boat('Gingerbread', sheet(import 'boats/christmas/boats/gingerbread.sheet'), horn='jelly', rise=0.3),
]
