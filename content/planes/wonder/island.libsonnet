// The wonder airfield: a rainbow over the runway, toadstool houses, flowers taller than the hangar, and a castle on a
// cloud. This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'PlaneWonderPlane',
  game: 'planes',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'wonder_pilot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'planes/wonder/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'twinkle',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its aircraft' templates.
  templates: 'Wonder_Planes',
  // Its sky in the flight: a soft lilac over a pink horizon.
  sky: { top: ['#9ab0f6', '#a19ff0'], bottom: ['#ffe2f2', '#f0cdf2'] },
  // Its open water and the travellers far off in its sky, in the flight.
  sea: import 'sea/sea.libsonnet',
  travellers: import 'sea/sky.libsonnet',
  // A warm sunset sun at the sun's place.
  sun: import 'sea/sun.libsonnet',
  // Its islands under the flight, which only its own aircraft pass.
  ground: import 'ground.libsonnet',
  // Its runway, the tile of planes/ride/runway.svg laid under the flight and seen in its photo: a lilac runway over pink sponge and cream.
  runway: 'runwayCandy',
  // Its room in the planes' hangar (garage/room.jsonnet).
  garageRoom: 'planes/wonder/garage/room',
}
