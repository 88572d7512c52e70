local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/city/shop/wheels#' + key;
local parts = import 'cars/parts/parts.libsonnet';

[
  { name: 'Roadster', art: kit.sheet(import 'cars/roadster.sheet'), wheel: wheel('Classic'), engine: 'engine_race', horn: 'horn' },
  { name: 'Bus', art: kit.sheet(import 'cars/bus.sheet'), wheel: wheel('Whitewall'), engine: 'engine_car', horn: 'horn_small', children: [parts.antenna([-1.6, 3.42])] },
  { name: 'FireEngine', art: kit.sheet(import 'cars/fire_engine.sheet'), wheel: wheel('Classic'), engine: 'engine_truck', horn: 'siren', special: 'siren', mass: 19, driveUnit: 'AllWheelDrive', life: { Beacon: anim.idle.pulse(0.12, 0.6) }, rattleParts: ['Ladder'] },
  { name: 'IceCream', art: kit.sheet(import 'cars/ice_cream.sheet'), wheel: wheel('Lollipop'), engine: 'engine_electric', horn: 'chime', life: { Cone: anim.idle.sway(3, 2.6) }, children: [parts.balloon([-4.1, 1.4])] },
]
