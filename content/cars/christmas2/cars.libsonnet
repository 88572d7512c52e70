// The ice mountain's machines: a bobsleigh on runners, a snow groomer on a belt, a six-wheeled driller whose bit comes
// out and turns on the snow, and a polisher that lowers its roller onto the snow behind it.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local render = import 'lib/render.libsonnet';
local wheel(key) = 'cars/christmas2/shop/wheels#' + key;
local runner = (import 'shop/runner.libsonnet').runner;
local parts = kit.sheet(import 'cars/parts.sheet');
local driller = kit.sheet(import 'cars/ice_drill.sheet');
local polisher = kit.sheet(import 'cars/ice_polisher.sheet');

// The drill's bit: a tapering thread whose stripes scroll, so that it seems to turn; in a garage a cap covers its
// collar. DrillAnimation switches the two as the scenes load.
local drill = kit.object('DrillMount', [
  { type: 'Roadvale.Cars.DrillAnimation', _material: 'Bit', mask: 'Cover', drill: 'Bit', offset: [0.04, 0] },
], position=driller.place('Drill'), children=[
  kit.object('Cover', parts.renderer('drill_cover', order=2)),
  kit.object('Bit', [
    render.line([[0.3, 0], [2.1, 0]], width=1.3, order=2) + {
      widthCurve: [[0, 1], [1, 0.18]],
      tileLength: 0.45,
      material: { sprite: parts.sprite('drill_thread') },
    },
  ], active=false, children=[
    kit.object('Collar', parts.renderer('drill_collar', order=3)),
    kit.object('Tip', parts.renderer('drill_tip', order=3), position=[2.02, 0]),
    particles.snow('Chips', {
      rateOverTime: 16, prewarm: false, shape: 'Circle', radius: 0.15, direction: 160, spread: 50, startLifetime: [0.4, 0.8],
      startSpeed: [2, 4], startSize: [0.12, 0.28], gravity: 0.6, startColor: '#ffffff', sortingOrder: 6,
    })
    + { position: [2, 0] },
  ]),
]);

// The polisher's roller: folded up on its back in a garage, and on the mountain's snow let down behind the car, where
// it spins and sprinkles glittering water. CityWashCar switches the two.
local rig = kit.object('Rig', [
  { type: 'Roadvale.CityWashCar', animationObject: 'Folded', defaultObject: 'Out' },
  anim.player(1.6, anim.sway('Folded', 4)),
], position=polisher.place('Rig'), children=[
  kit.object('Folded', parts.renderer('rig_folded', order=-1)),
  kit.object('Out', active=false, children=[
    kit.object('Arm', parts.renderer('rig_arm', order=-1)),
    kit.object('Roller', [parts.renderer('roller', order=4), anim.idle.spin(-0.5)], position=[-0.7, -2.4]),
    particles.sparkle('Spray', { rateOverTime: 14, radius: 0.5, startColor: particles.oneOf(['#ffffff', '#bdeffa', '#7fe6f6']), sortingOrder: 6 })
    + { position: [-1.1, -2.6] },
  ]),
]);

local belted = { wheelScale: 0.8, driveUnit: 'AllWheelDrive', mass: 17 };

[
  { name: 'Bobsleigh', art: kit.sheet(import 'cars/bobsleigh.sheet'), wheel: wheel('Ski'), runner: runner, engine: 'engine_race', horn: 'bell',
    mass: 12, life: { Fin: anim.idle.sway(3, 1.3), Bars: anim.idle.sway(2, 1.7) } },
  belted { name: 'Groomer', art: kit.sheet(import 'cars/groomer.sheet'), wheel: wheel('Frost'), engine: 'engine_truck', horn: 'horn_truck',
           belt: { tread: 'tread_rubber', plate: '#5b3fa8' }, life: { Beacon: anim.idle.pulse(0.12, 0.7), Blade: anim.idle.bob(0.03, 1.8), Comb: anim.idle.sway(3, 1.2) } },
  { name: 'IceDrill', art: driller, wheel: wheel('Glacier'), engine: 'engine_truck', horn: 'horn', mass: 17, driveUnit: 'AllWheelDrive',
    life: { Crystals: anim.idle.breathe(0.02, 2.4), RoofLamp: anim.idle.pulse(0.1, 0.9) }, children: [drill] },
  { name: 'IcePolisher', art: polisher, wheel: wheel('Crystal'), engine: 'engine_small', horn: 'horn_bulb', mass: 14,
    life: { Bubbles: anim.idle.bob(0.06, 1.4) }, children: [rig] },
]
