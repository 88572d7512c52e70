local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  plane('PropPlane', sheet(import 'planes/standart/planes/prop_plane.sheet'), { engine: 'propeller', sound: 'fly_by' }),
]
