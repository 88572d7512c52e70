// The airfield of tomorrow: glass domes, a tower with a beacon, a launch pad, and a friendly robot that waves.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlaneFuture',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'future_pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/future/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'beeps',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates.
  templates: 'Future_new',
  // Its sky in the flight: a bright periwinkle over a silver horizon.
  sky: { top: ['#6f8ff2', '#5f7ee6'], bottom: ['#eef2ff', '#c2cffb'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // A ringed sun at the sun's place.
  sun: import 'sea/sun.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its runway, the tile of planes/ride/runway.svg laid under the flight and seen in its photo: a runway of glowing dashes, over lit panels.
  runway: 'runwayFuture',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/future/garage/room',
}
