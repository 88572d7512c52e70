local anim = import 'lib/animation.libsonnet';
local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  plane('PaperPlane', sheet(import 'planes/wonder/planes/paper_plane.sheet'), { engine: 'seaplane', flame: 'flame_blue', sound: 'whoosh', trailWidth: 0.4 }),
  plane('BirdGlider', sheet(import 'planes/wonder/planes/bird_glider.sheet'), {
    engine: 'biplane', sound: 'flap', parts: {
      NearWing: [anim.idle.sway(14, 0.9)],
      FarWing: [anim.idle.sway(12, 0.9, phase=0.15)],
    },
  }),
  plane('CloudShip', sheet(import 'planes/wonder/planes/cloud_ship.sheet'), { engine: 'propeller', sound: 'common/voice/giggle', trailWidth: 0.5 }),
  plane('DragonflyCopter', sheet(import 'planes/wonder/planes/dragonfly_copter.sheet'), {
    engine: 'fan', sound: 'twinkle', blades: true, garageY: -0.55, length: 6.6, top: 3.6, trailWidth: 0.35,
  }),
]
