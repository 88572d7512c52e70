local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/halloween2/shop/wheels#' + key;

[
  { name: 'Pumpkin', art: kit.sheet(import 'cars/pumpkin.sheet'), wheel: wheel('Pumpkin'), engine: 'engine_car', horn: 'horn_bulb', mass: 15, life: { Stem: anim.idle.sway(8, 1.8) } },
  { name: 'SheetGhost', art: kit.sheet(import 'cars/sheet_ghost.sheet'), wheel: wheel('Lollipop'), engine: 'engine_electric', horn: 'common/voice/ooh', mass: 13, life: { Bucket: anim.idle.sway(6, 1.4) } },
  { name: 'Tractor', art: kit.sheet(import 'cars/tractor.sheet'), wheel: wheel('Hay'), engine: 'engine_truck', horn: 'horn_truck', mass: 18, driveUnit: 'AllWheelDrive', life: { Chimney: anim.idle.pulse(0.06, 0.5), Bale: anim.idle.sway(2, 1.2) } },
  { name: 'Cat', art: kit.sheet(import 'cars/cat.sheet'), wheel: wheel('Leaf'), engine: 'engine_race', horn: 'common/animals/cat', mass: 11, life: { Tail: anim.idle.sway(10, 1.7) } },
]
