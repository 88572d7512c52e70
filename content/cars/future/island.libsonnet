// The city of tomorrow: glass towers with gardens on their roofs, a dome, a monorail between the spires, hover pads
// afloat, and a road of glowing lanes, launch pads and loops.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Future',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'future', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/future/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'power_up',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Future',
  track: 'City_Future',
}
