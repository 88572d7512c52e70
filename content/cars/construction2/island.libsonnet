// The second building site, a quarry in the lilac hills: a tunnel through the rock, a stone crusher with a conveyor,
// lamps on wires and crystals in the rock faces.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Construction2',
  game: 'cars',
  costume: { name: 'construction2', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/construction2/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'horn_truck',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its machines' templates begins with a Cyrillic letter, as the selection scene spells it.
  templates: '\u0421onstruction2',
  track: 'City_Construction2',
}
