// The pirates' cove: a skull rock, a lookout, a parrot and a tentacle in the waves.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatPirate',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'pirate', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/pirate/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'bell_ship',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Pirate_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/pirate/garage/room',
  // The port that its ships set out from and come home to (port/port.jsonnet).
  port: 'PortPirate',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rain'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // a golden morning over turquoise shallows, and a warm sunset under the first stars.
  light: {
    Morning: { toColorTop: '#4fb3e8', toColorMidTop: '#8ed3ee', toColorMidBot: '#ffe0a8', tocolorBot: '#fff1c4', farIsland: '#f6cfa6' },
    Day: { toColorTop: '#2ea7ef', toColorMidTop: '#5cc5f4', toColorMidBot: '#9ee6f2', tocolorBot: '#d2fbf4', farIsland: '#a6e6dc' },
    Night: { toColorTop: '#36336e', toColorMidTop: '#5e4392', toColorMidBot: '#c0679a', tocolorBot: '#ffb07a', farIsland: '#b06a8e' },
  },
  // The tint of its sea by night: the rose of its sunset.
  nightWater: '#d6a2c6',
}
