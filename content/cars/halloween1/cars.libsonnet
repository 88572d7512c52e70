local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/halloween1/shop/wheels#' + key;

[
  { name: 'Ghost', art: kit.sheet(import 'cars/ghost.sheet'), wheel: wheel('Moon'), engine: 'engine_electric', horn: 'common/voice/ooh', mass: 12, life: { Tail: anim.idle.sway(12, 1.6) } },
  { name: 'Cauldron', art: kit.sheet(import 'cars/cauldron.sheet'), wheel: wheel('Swirl'), engine: 'engine_truck', horn: 'bubbles', mass: 17, driveUnit: 'AllWheelDrive', life: { Bubbles: anim.idle.bob(0.12, 1.3) } },
  { name: 'Bat', art: kit.sheet(import 'cars/bat.sheet'), wheel: wheel('Bat'), engine: 'engine_race', horn: 'squeak', mass: 11, life: { Wing: anim.idle.sway(10, 0.9) } },
  { name: 'Toadstool', art: kit.sheet(import 'cars/toadstool.sheet'), wheel: wheel('Toadstool'), engine: 'engine_small', horn: 'horn_bulb', mass: 14, life: { Cap: anim.idle.sway(3, 2.4), Lantern: anim.idle.sway(14, 1.5) } },
]
