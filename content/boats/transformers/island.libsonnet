// The robots' dinosaur coast: boats that change between the garage and the sea, a smoking volcano, a long neck in the
// shallows and a beacon tower where the robots come home.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatTransformers',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'robot', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/transformers/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'power_up',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Transformer_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/transformers/garage/room',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortDino',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rainbow'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // a misty green morning, a hazy warm day, and a teal night over the ferns.
  light: {
    Morning: { toColorTop: '#7cc6d8', toColorMidTop: '#b4e0d6', toColorMidBot: '#f4f0c0', tocolorBot: '#fff6d8', farIsland: '#c8dcb0' },
    Day: { toColorTop: '#55bde0', toColorMidTop: '#8fd6e0', toColorMidBot: '#cfeec4', tocolorBot: '#eefbd8', farIsland: '#a8d8a8' },
    Night: { toColorTop: '#2c4470', toColorMidTop: '#385e8e', toColorMidBot: '#4f8e9e', tocolorBot: '#80bcaa', farIsland: '#5f928c' },
  },
  // The tint of its sea by night: the teal of its night over the ferns.
  nightWater: '#8ebeb6',
}
