// The haunted forest, the friendly kind: crooked trees with lit windows, round ghosts with big eyes who peep from
// behind them, toadstools, lanterns and a great moon over it all.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Halloween1',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'halloween1', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/halloween1/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'magic',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet).
  templates: 'Halloween1',
  track: 'City_Halloween1',
}
