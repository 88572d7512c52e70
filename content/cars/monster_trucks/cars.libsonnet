local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/monster_trucks/shop/wheels#' + key;
local big = { wheelScale: 1.5, mass: 18, driveUnit: 'AllWheelDrive', isBigCar: true };  // every truck here rides on tall springs

[
  big { name: 'Dino', art: kit.sheet(import 'cars/dino.sheet'), wheel: wheel('Knobby'), engine: 'engine_truck', horn: 'common/animals/lion', life: { Tail: anim.idle.sway(7, 1.8) } },
  big { name: 'Rocket', art: kit.sheet(import 'cars/rocket.sheet'), wheel: wheel('Bolt'), engine: 'engine_rocket', horn: 'zap', speedParts: ['Flame'] },
  big { name: 'Rhino', art: kit.sheet(import 'cars/rhino.sheet'), wheel: wheel('Gear'), engine: 'engine_steam', horn: 'horn_truck', mass: 20, life: { Ears: anim.idle.sway(5, 2.1) } },
  big { name: 'Ladybird', art: kit.sheet(import 'cars/ladybird.sheet'), wheel: wheel('Flame'), engine: 'engine_small', horn: 'bell_bicycle', mass: 17, life: { Antennae: anim.idle.sway(6, 1.4) } },
]
