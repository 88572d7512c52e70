local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/crazy/shop/wheels#' + key;

[
  { name: 'Dodgem', art: kit.sheet(import 'cars/dodgem.sheet'), wheel: wheel('Star'), engine: 'engine_electric', horn: 'horn_bulb', mass: 13, life: { Pole: anim.idle.sway(5, 0.9) } },
  { name: 'Teacup', art: kit.sheet(import 'cars/teacup.sheet'), wheel: wheel('Lollipop'), engine: 'engine_small', horn: 'chime', mass: 14, life: { Spoon: anim.idle.sway(8, 1.6) } },
  { name: 'Popcorn', art: kit.sheet(import 'cars/popcorn.sheet'), wheel: wheel('Drum'), engine: 'engine_car', horn: 'pops', mass: 16, life: { Popcorn: anim.idle.breathe(0.05, 0.8) } },
  { name: 'Coaster', art: kit.sheet(import 'cars/coaster.sheet'), wheel: wheel('BigWheel'), engine: 'engine_race', horn: 'party_horn', mass: 15, driveUnit: 'AllWheelDrive', life: { Tail: anim.idle.sway(10, 1.3) } },
]
