local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Tug', sheet(import 'boats/standart/boats/tug.sheet'), horn='horn_ship', motor='engine_boat', kind='heavy'),
  boat('Sloop', sheet(import 'boats/standart/boats/sloop.sheet'), horn='bell_ship'),
  boat('Duck', sheet(import 'boats/standart/boats/duck.sheet'), horn='common/animals/duck', motor='engine_steam', kind='light'),
  boat('Speedboat', sheet(import 'boats/standart/boats/speedboat.sheet'), horn='horn_small', motor='engine_speedboat', kind='fast'),
]
