local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/christmas1/shop/wheels#' + key;
local runner = (import 'shop/runner.libsonnet').runner;

[
  { name: 'Sleigh', art: kit.sheet(import 'cars/sleigh.sheet'), wheel: wheel('Ski'), runner: runner, engine: 'engine_small', horn: 'bell', mass: 13, life: { Bell: anim.idle.sway(14, 1.1), Sack: anim.idle.breathe(0.03, 2.2) } },
  { name: 'GingerbreadVan', art: kit.sheet(import 'cars/gingerbread_van.sheet'), wheel: wheel('Cookie'), engine: 'engine_truck', horn: 'horn', mass: 17, life: { Chimney: anim.idle.sway(4, 2.6) } },
  { name: 'Snowplough', art: kit.sheet(import 'cars/snowplough.sheet'), wheel: wheel('Snowflake'), engine: 'engine_truck', horn: 'horn_truck', mass: 18, driveUnit: 'AllWheelDrive', life: { Beacon: anim.idle.pulse(0.12) } },
  { name: 'Reindeer', art: kit.sheet(import 'cars/reindeer.sheet'), wheel: wheel('Candy'), engine: 'engine_car', horn: 'horn_bulb', mass: 12, life: { Antlers: anim.idle.sway(3, 2), Ear: anim.idle.sway(10, 1.4), Nose: anim.idle.pulse(0.1) } },
]
