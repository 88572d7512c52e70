// The airfield: a control tower, a hangar, a windsock and balloons.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlaneStandart',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/standart/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'fly_by',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates.
  templates: 'Standart',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
}
