local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Freighter', sheet(import 'boats/industrial/boats/freighter.sheet'), horn='horn_ship', motor='engine_truck', kind='heavy'),
  boat('CraneBarge', sheet(import 'boats/industrial/boats/crane_barge.sheet'), horn='winch', motor='engine_boat', kind='heavy', rise=0.3),
  boat('Ferry', sheet(import 'boats/industrial/boats/ferry.sheet'), horn='horn_truck', motor='engine_steam'),
  boat('Smack', sheet(import 'boats/industrial/boats/smack.sheet'), horn='bell_ship'),
]
