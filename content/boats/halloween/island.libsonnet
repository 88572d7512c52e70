// The pumpkin bay: a crooked cottage with lit windows, round ghosts with big eyes, lanterns and a great round moon.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatHalloween',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'halloween', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/halloween/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'magic',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Halloween_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/halloween/garage/room',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortHalloween',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rain'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // it sets out at dusk, sails into a violet twilight and comes home by moonlight.
  light: {
    Morning: { toColorTop: '#6a5aa8', toColorMidTop: '#a06ab0', toColorMidBot: '#f29a7a', tocolorBot: '#ffc98a', farIsland: '#b07a9e' },
    Day: { toColorTop: '#4c3e88', toColorMidTop: '#76529e', toColorMidBot: '#c0689a', tocolorBot: '#f0a07a', farIsland: '#8a6098' },
    Night: { toColorTop: '#2f2658', toColorMidTop: '#433478', toColorMidBot: '#5e4a92', tocolorBot: '#7e6aa8', farIsland: '#56467e' },
  },
  // The tint of its sea by night: the violet of its moonlit night.
  nightWater: '#8f82c4',
}
