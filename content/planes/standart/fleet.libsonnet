local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  plane('PropPlane', sheet(import 'planes/standart/planes/prop_plane.sheet'), { engine: 'propeller', sound: 'fly_by' }),
  plane('Jet', sheet(import 'planes/standart/planes/jet.sheet'), { engine: 'jet', flame: 'flame_blue', sound: 'boost', trailWidth: 0.5 }),
  plane('Biplane', sheet(import 'planes/standart/planes/biplane.sheet'), { engine: 'biplane', sound: 'engine_rev' }),
  plane('Seaplane', sheet(import 'planes/standart/planes/seaplane.sheet'), { engine: 'seaplane', sound: 'splash' }),
]
