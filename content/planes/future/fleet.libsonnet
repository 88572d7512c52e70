local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  plane('HoverJet', sheet(import 'planes/future/planes/hover_jet.sheet'), { engine: 'jet', flame: 'flame_blue', sound: 'beeps', trailWidth: 0.45 }),
  plane('Saucer', sheet(import 'planes/future/planes/saucer.sheet'), { engine: 'bubble', flame: 'flame_blue', sound: 'zap', trailWidth: 0.4 }),
  plane('RocketPlane', sheet(import 'planes/future/planes/rocket_plane.sheet'), { engine: 'jet', sound: 'power_up', trailWidth: 0.55 }),
  plane('DroneCopter', sheet(import 'planes/future/planes/drone_copter.sheet'), {
    engine: 'fan', sound: 'beeps', blades: true, garageY: -0.55, length: 6.6, top: 3.4, trailWidth: 0.35,
  }),
]
