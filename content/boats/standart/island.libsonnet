// The seaside: a lighthouse, a boathouse, beach huts and a dolphin.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatStandart',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'sailor', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/standart/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'horn_ship',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Standart_Boats',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortSeaport',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rain', 'rainbow'],
  // The sky of its ride: the seaside's clear morning, blue day and starry night.
  light: (import 'boats/sea/looks.libsonnet').palettes,
  // The tint of its sea by night: the lavender of its starry night.
  nightWater: '#a7a3e8',
}
