// The heroes' airfield: a tower with a star on top, searchlights over the roofs, and a statue of a caped flyer.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlaneSuperhero',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'hero_pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/superhero/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'fanfare',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates.
  templates: 'Sup_H_planes_NEW',
  // Its sky in the flight: a morning blue over a golden horizon.
  sky: { top: ['#4aa6f2', '#3f92e8'], bottom: ['#fff0b0', '#ffd59e'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // A sun in a hero's mask at the sun's place.
  sun: import 'sea/sun.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/superhero/garage/room',
}
