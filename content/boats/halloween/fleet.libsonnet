local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('Pumpkin', sheet(import 'boats/halloween/boats/pumpkin.sheet'), horn='boing_big', motor='engine_steam'),
  boat('Ghost', sheet(import 'boats/halloween/boats/ghost.sheet'), horn='common/animals/owl', kind='light'),
  boat('Bat', sheet(import 'boats/halloween/boats/bat.sheet'), horn='horn_bulb', motor='engine_speedboat', kind='fast'),
  boat('Cauldron', sheet(import 'boats/halloween/boats/cauldron.sheet'), horn='bubbles', kind='heavy', rise=0.3),
]
