local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

// Rotors hold them up, so they ride higher in the garage.
local helicopter(name, art, look) = plane(name, art, { garageY: -0.55, length: 6.2, top: 4.1, trailWidth: 0.35, blades: true } + look);

[
  helicopter('Bubble', sheet(import 'planes/helicopter/planes/bubble.sheet'), { engine: 'bubble', sound: 'whoosh_up' }),
  helicopter('Rescue', sheet(import 'planes/helicopter/planes/rescue.sheet'), { engine: 'rescue', sound: 'siren' }),
  helicopter('Tandem', sheet(import 'planes/helicopter/planes/tandem.sheet'), { engine: 'tandem', sound: 'horn_truck' }),
  helicopter('FanCopter', sheet(import 'planes/helicopter/planes/fan_copter.sheet'), { engine: 'fan', flame: 'flame_blue', sound: 'boost' }),
]
