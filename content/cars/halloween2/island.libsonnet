// The pumpkin village at harvest time, when the lanterns are lit: round pumpkin houses, a windmill, corn, hay and a
// smiling scarecrow, bats that flit after the car, carved pumpkins whose eyes follow it, and sticky toffee.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Halloween2',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'halloween2', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/halloween2/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'pop_cork',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Halloween2',
  track: 'City_Halloween2',
}
