local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

// The folder of their templates is shared with the winter island's aircraft, so each has a name of its own.
[
  plane('BroomRocket', sheet(import 'planes/halloween/planes/broom.sheet'), { engine: 'broom', flame: 'flame', sound: 'magic', trailWidth: 0.55 }),
  plane('PumpkinPlane', sheet(import 'planes/halloween/planes/pumpkin.sheet'), { engine: 'biplane', sound: 'boing_big' }),
  plane('BatJet', sheet(import 'planes/halloween/planes/bat_jet.sheet'), { engine: 'jet', flame: 'flame_blue', sound: 'flap', trailWidth: 0.45 }),
  plane('GhostCopter', sheet(import 'planes/halloween/planes/ghost_copter.sheet'), {
    engine: 'tandem', sound: 'whoosh_long', blades: true, garageY: -0.55, length: 6.2, top: 4, trailWidth: 0.35,
  }),
]
