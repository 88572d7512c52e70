// The mountain rescue: peaks, a rescue station, wind turbines and goats.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlaneHelicopter',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'helicopter', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/helicopter/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'whoosh_up',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates.
  templates: 'Helicopters_New',
  // Its sky in the flight: the clear turquoise of the mountains.
  sky: { top: ['#3fc2d8', '#3ab0d8'], bottom: ['#dff8f4', '#aee8ee'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // A bright sun in flying goggles at the sun's place.
  sun: import 'sea/sun.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/helicopter/garage/room',
}
