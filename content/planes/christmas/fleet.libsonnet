local plane = (import 'lib/plane.libsonnet').plane;
local sheet = (import 'lib/kit.libsonnet').sheet;

// The folder of their templates is shared with the spooky island's aircraft, so each has a name of its own.
[
  plane('ReindeerSleigh', sheet(import 'planes/christmas/planes/sleigh.sheet'), { engine: 'sleigh', sound: 'bell', trailWidth: 0.5 }),
  plane('GiftCargo', sheet(import 'planes/christmas/planes/gift_cargo.sheet'), { engine: 'propeller', sound: 'ta_da' }),
  plane('CandyCaneJet', sheet(import 'planes/christmas/planes/candy_jet.sheet'), { engine: 'jet', flame: 'flame_blue', sound: 'boost', trailWidth: 0.45 }),
  plane('SnowflakeCopter', sheet(import 'planes/christmas/planes/snow_copter.sheet'), {
    engine: 'bubble', sound: 'chime', blades: true, garageY: -0.55, length: 6.2, top: 4, trailWidth: 0.35,
  }),
]
