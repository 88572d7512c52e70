// The snowy town: gingerbread houses with lights in their windows, a great tree, a frozen lake with skaters, and
// Santa's workshop up the hill.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Christmas1',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'christmas1', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/christmas1/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'bell',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet). The snow of a road
  // whose name holds "City_Christmas" takes the grooves of every wheel.
  templates: 'Christmas1',
  track: 'City_Christmas',
}
