// The snowy harbour: ice floes, snowy islands, a fir tree hung with lights, a toy workshop and a snowman by the pier.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatChristmas',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'christmas', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/christmas/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'bell',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Christmas_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/christmas/garage/room',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortChristmas',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['snow'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // a pale pink snowy morning, a soft white day, and a blue snowy evening.
  light: {
    Morning: { toColorTop: '#9cc4ec', toColorMidTop: '#c6dcf4', toColorMidBot: '#f4e0ec', tocolorBot: '#fff6fa', farIsland: '#d8d8ee' },
    Day: { toColorTop: '#86aedc', toColorMidTop: '#b0cae8', toColorMidBot: '#d8e4f2', tocolorBot: '#f2f6fb', farIsland: '#c6d2e8' },
    Night: { toColorTop: '#30427c', toColorMidTop: '#465e9c', toColorMidBot: '#7088c0', tocolorBot: '#a8bce0', farIsland: '#7a8cc0' },
  },
  // The tint of its sea by night: the blue of its snowy evening.
  nightWater: '#a6baee',
}
