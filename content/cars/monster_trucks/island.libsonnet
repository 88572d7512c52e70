// The monster trucks: mesas and cactuses, ramps, fire hoops and heaps of tyres.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_MonsterTrucks',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'monster_trucks', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/monster_trucks/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'horn_truck',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its trucks' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Monstertrucks',
  track: 'City_MonsterTrucks',
}
