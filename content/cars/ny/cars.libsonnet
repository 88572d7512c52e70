// The big city's cars: a cab that bounces on springy wheels, a tow truck whose hook swings on its rope, a news van
// whose dish turns with its speed, and a parade float under a star balloon, whose present scatters confetti as it falls.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local parts = import 'cars/parts/parts.libsonnet';
local wheel(key) = 'cars/ny/shop/wheels#' + key;
local tow = kit.sheet(import 'cars/tow_truck.sheet');
local float = kit.sheet(import 'cars/parade_float.sheet');

// Each wheel's suspension sags and springs back while the cab is on the road.
local springy(name, index) = kit.object(name, { type: 'Roadvale.MonkeyWheelAnimation', wheelIndex: index });

// The hook hangs from the boom's tip on a hinge, and is straightened as a garage loads.
local hook = tow.rig('Hook', { Hook: { components: [
  physics.body(0.25, { angularDrag: 4, centerOfMass: [0, -1.6] }),  // the weight is in the hook, not at the pulley
  physics.hinge([0, 0], '..', { useLimits: true, lowerAngle: -35, upperAngle: 35 }),
  { type: 'Roadvale.Cars.TrolleyReset' },
] } }, position=tow.place('Hook'), order=1);

// Confetti that flies off the present while the float falls or loops; BoxShake sets how much.
local confetti = kit.object('ConfettiSpill', position=float.place('Spill'), children=[
  particles.system('Confetti', particles.stream(0) + {
    sprites: ['common/particles#crumb'],
    radius: 0.8,
    direction: 110,
    spread: 60,
    startLifetime: [0.8, 1.3],
    startSpeed: [2, 4],
    gravity: 0.6,
    startSize: [0.16, 0.3],
    spin: [-300, 300],
    startColor: [[0, '#ee4548'], [0.25, '#ee4548'], [0.25, '#ffd23f'], [0.5, '#ffd23f'], [0.5, '#35b6e8'], [0.75, '#35b6e8'], [0.75, '#ff8fc0'], [1, '#ff8fc0']],
    sizeOverLife: [[0.7, 1], [1, 0]],
    space: 'World',
    sortingOrder: 6,
  }) { active: false },  // BoxShake shows it on the road
]);

[
  { name: 'Taxi', art: kit.sheet(import 'cars/taxi.sheet'), wheel: wheel('Hubcap'), engine: 'engine_car', horn: 'horn_small', mass: 14,
    life: { RoofLamp: anim.idle.pulse(0.06, 0.8) },
    children: [springy('RearSpring', 0), springy('FrontSpring', 1)] },
  { name: 'TowTruck', art: tow, wheel: wheel('Manhole'), engine: 'engine_truck', horn: 'horn_truck', mass: 17, driveUnit: 'AllWheelDrive',
    life: { Beacon: anim.idle.pulse(0.12, 0.5), Boom: anim.idle.sway(1.2, 3.2) }, children: [hook] },
  { name: 'NewsVan', art: kit.sheet(import 'cars/news_van.sheet'), wheel: wheel('Neon'), engine: 'engine_electric', horn: 'beeps', mass: 16,
    life: { RecLamp: anim.idle.blink(1.2) },
    components: [{ type: 'Roadvale.Cars.AlienCarScript', obj: 'Dish', delta: -0.12 }],
    children: [parts.antenna([1.3, 3.3], height=1.4)] },
  { name: 'ParadeFloat', art: float, wheel: wheel('Token'), engine: 'engine_small', horn: 'party_horn', mass: 15,
    life: { Present: anim.idle.breathe(0.02, 1.6) },
    components: [{ type: 'Roadvale.BoxShake', particles: 'ConfettiSpill/Confetti', _playOnLoops: true }],
    children: [confetti, parts.balloon([-4.5, 1.1], rope=1.5, lean=-0.9, picture=float.renderer('star_balloon', order=-2))] },
]
