// The funfair: a big wheel turning over striped tents, balloons on strings, a carousel, and a road of jelly, springs,
// loops and bubblegum.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Crazy',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'crazy', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/crazy/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'party_horn',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Crazy',
  track: 'City_Crazy',
}
