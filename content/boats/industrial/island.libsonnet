// The fjord's working harbour: a container crane, red boat sheds under a snowy peak, tugs and a ferry.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'BoatIndustrial',
  game: 'boats',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'docker', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'boats/industrial/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'horn_ship',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  vehicles: import 'fleet.libsonnet',
  // The folder of its boats' templates.
  templates: 'Industrial_Boats',
  // Its room in the boats' garage (garage/room.jsonnet).
  garageRoom: 'boats/industrial/garage/room',
  // The port that its boats set out from and come home to (port/port.jsonnet).
  port: 'PortNorway',
  // What the sky may bring on the way: of boats/sea/looks.libsonnet's weathers.
  weather: ['rain'],
  // The sky of its ride, top to bottom, and the tint of the far islands under it:
  // a cold pink dawn over the fjord, a clear cold day, and the northern lights by night.
  light: {
    Morning: { toColorTop: '#7fb6e6', toColorMidTop: '#b6d6f0', toColorMidBot: '#f6d8e0', tocolorBot: '#fdf0f0', farIsland: '#c8cfe6' },
    Day: { toColorTop: '#4aa0e0', toColorMidTop: '#84c0ec', toColorMidBot: '#c4e2f6', tocolorBot: '#eaf6fc', farIsland: '#a8c4e0' },
    Night: { toColorTop: '#223e6c', toColorMidTop: '#255e80', toColorMidBot: '#2f9a8e', tocolorBot: '#8fe0b0', farIsland: '#4f809a' },
  },
  // The tint of its sea by night: the green of the northern lights.
  nightWater: '#8cd4c0',
}
