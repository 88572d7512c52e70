// The winter airfield: a toy workshop, a tree with its star, gifts in the snow and a sleigh with a jet behind it.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlanesChristmas',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'winter_pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/christmas/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'bell',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates, shared with the spooky island.
  templates: 'Planes',
  // Its sky in the flight: a deep winter blue over a rosy glow of snow at the horizon.
  sky: { top: ['#5a78c8', '#4d6abb'], bottom: ['#ffe9f0', '#f7cfe0'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // A pale winter sun at the sun's place.
  sun: import 'sea/sun.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its runway, the tile of planes/ride/runway.svg laid under the flight and seen in its photo: an icy runway between snowdrifts, over packed snow.
  runway: 'runwaySnow',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/christmas/garage/room',
}
