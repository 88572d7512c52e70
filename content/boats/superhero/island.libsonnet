// The heroes' bay under the wizard's towers: caped heroes' boats, a star signal in the sky, and towers of every colour
// with pointed roofs on the cliffs.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatSuperhero',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'caped', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/superhero/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'magic',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Superhero_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/superhero/garage/room',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortWizard',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rain', 'rainbow'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // a lilac morning, a bright violet day, and a night of magic purple.
  light: {
    Morning: { toColorTop: '#8f9ff0', toColorMidTop: '#bcb8f6', toColorMidBot: '#ffd0ea', tocolorBot: '#fff0f6', farIsland: '#e6c4ea' },
    Day: { toColorTop: '#6c9cf4', toColorMidTop: '#9ab8fa', toColorMidBot: '#d2cdfb', tocolorBot: '#f2e6ff', farIsland: '#c9c2f2' },
    Night: { toColorTop: '#3e2a6e', toColorMidTop: '#5c3392', toColorMidBot: '#8a4cb8', tocolorBot: '#c58ae0', farIsland: '#8e62c0' },
  },
  // The tint of its sea by night: the magic purple of its night.
  nightWater: '#c29ceb',
}
