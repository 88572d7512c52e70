// The first building site: sand heaps, a tall crane, half-built houses in scaffolding and gears that turn.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Construction1',
  game: 'cars',
  costume: { name: 'construction1', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/construction1/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'horn_truck',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates begins with a Cyrillic letter, as the selection scene spells it.
  templates: '\u0421onstruction1',
  track: 'City_Construction1',
}
