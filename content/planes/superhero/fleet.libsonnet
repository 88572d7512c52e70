local anim = import 'lib/animation.libsonnet';
local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  plane('CapeJet', sheet(import 'planes/superhero/planes/cape_jet.sheet'), {
    engine: 'jet', sound: 'fanfare', trailWidth: 0.5, parts: { Cape: [anim.idle.sway(7, 0.7), anim.idle.breathe(0.06, 0.5)] },
  }),
  plane('ShieldFlyer', sheet(import 'planes/superhero/planes/shield_flyer.sheet'), { engine: 'propeller', sound: 'knock_metal' }),
  plane('BoltRacer', sheet(import 'planes/superhero/planes/bolt_racer.sheet'), { engine: 'jet', flame: 'flame_blue', sound: 'zap', trailWidth: 0.45 }),
  plane('HeroCopter', sheet(import 'planes/superhero/planes/hero_copter.sheet'), {
    engine: 'rescue', sound: 'siren', blades: true, garageY: -0.55, length: 6.2, top: 4, trailWidth: 0.35,
  }),
]
