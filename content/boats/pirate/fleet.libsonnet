local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Galleon', sheet(import 'boats/pirate/boats/galleon.sheet'), horn='cannon', kind='heavy'),
  boat('Shark', sheet(import 'boats/pirate/boats/shark.sheet'), horn='horn_bulb', motor='engine_boat', kind='fast'),
  boat('Raft', sheet(import 'boats/pirate/boats/raft.sheet'), horn='common/animals/parrot', kind='light', rise=0.75),
  boat('Dragon', sheet(import 'boats/pirate/boats/dragon.sheet'), horn='bell_big', rise=0.6),
]
