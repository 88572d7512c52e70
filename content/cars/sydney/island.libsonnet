// The harbour city: a sunny bay with beaches and surf, pastel terrace houses, gum trees with koalas, lifeguard towers
// and sailing boats. This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Sydney',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'sydney', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/sydney/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'wave',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Sydney',
  track: 'City_Sydney',
}
