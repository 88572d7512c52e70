// The quarry's machines: a loader and a drilling rig on belts, a crane truck whose hook swings on its rope and a
// hauler of boulders on springy wheels.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local wheel(key) = 'cars/construction2/shop/wheels#' + key;
local belted = { wheelScale: 0.8, driveUnit: 'AllWheelDrive', mass: 17 };
local crane = kit.sheet(import 'cars/crane_truck.sheet');
local hauler = kit.sheet(import 'cars/hauler.sheet');

// The hook hangs from the boom's tip on a hinge, and is straightened as a garage loads.
local hook = crane.rig('Hook', { Hook: { components: [
  physics.body(0.25, { angularDrag: 4, centerOfMass: [0, -2] }),  // the weight is in the hook, not at the pulley
  physics.hinge([0, 0], '..', { useLimits: true, lowerAngle: -35, upperAngle: 35 }),
  { type: 'Roadvale.Cars.TrolleyReset' },
] } }, position=crane.place('Hook'), order=1);

// Gravel that rattles off the back while the hauler falls; BoxShake sets how much.
local spill = kit.object('GravelSpill', position=hauler.place('Spill'), children=[
  particles.system('Gravel', particles.stream(0) + {
    sprites: ['common/particles#crumb'],
    radius: 0.4,
    direction: 205,
    spread: 40,
    startLifetime: [0.6, 1],
    startSpeed: [1.5, 3],
    gravity: 1.4,
    startSize: [0.16, 0.34],
    spin: [-240, 240],
    startColor: [[0, '#b8b3d6'], [0.5, '#b8b3d6'], [0.5, '#8f89b8'], [1, '#8f89b8']],
    sizeOverLife: [[0.7, 1], [1, 0]],
    space: 'World',
    sortingOrder: 6,
  }) { active: false },  // BoxShake shows it on the road
]);
// Each wheel's suspension sags and springs back while the hauler is on the road.
local springy(name, index) = kit.object(name, { type: 'Roadvale.MonkeyWheelAnimation', wheelIndex: index });

[
  belted { name: 'Loader', art: kit.sheet(import 'cars/loader.sheet'), wheel: wheel('Pebble'), engine: 'engine_truck', horn: 'horn_truck',
           belt: { tread: 'tread_rubber', plate: '#5b5487' }, life: { Bucket: anim.idle.sway(3, 2.2) } },
  belted { name: 'DrillRig', art: kit.sheet(import 'cars/drill_rig.sheet'), wheel: wheel('Crystal'), engine: 'engine_steam', horn: 'horn',
           belt: { tread: 'tread_steel', plate: '#4f6f8c' }, mass: 18,
           components: [{ type: 'Roadvale.Cars.AlienCarScript', obj: 'Bit', delta: -0.6 }] },
  { name: 'CraneTruck', art: crane, wheel: wheel('Lantern'), engine: 'engine_truck', horn: 'horn_truck', mass: 17, driveUnit: 'AllWheelDrive',
    life: { Boom: anim.idle.sway(1.5, 3.4) }, children: [hook] },
  { name: 'Hauler', art: hauler, wheel: wheel('Boulder'), engine: 'engine_car', horn: 'horn_small', mass: 18, wheelScale: 1.1, isBigCar: true,
    driveUnit: 'AllWheelDrive', life: { Rocks: anim.idle.breathe(0.012, 1.9) },
    components: [{ type: 'Roadvale.BoxShake', particles: 'GravelSpill/Gravel', _playOnLoops: true }],
    children: [spill, springy('RearSpring', 0), springy('FrontSpring', 1)] },
]
