// The spooky airfield: a crooked house on the hill, grinning pumpkins, a friendly ghost and bats at dusk.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlanesHalloween',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'spooky_pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/halloween/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'magic',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates, shared with the winter island.
  templates: 'Planes',
  // Its sky in the flight: an evening of violet over a peach horizon.
  sky: { top: ['#7f78d8', '#6a64c8'], bottom: ['#ffd2b0', '#d8b4e8'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // The moon at the sun's place.
  sun: import 'sea/moon.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its runway, the tile of planes/ride/runway.svg laid under the flight and seen in its photo: a slate runway with orange dashes, over violet earth.
  runway: 'runwaySpooky',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/halloween/garage/room',
}
