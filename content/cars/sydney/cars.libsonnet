// The harbour city's cars: a surf van with its boards on the roof and a whip aerial, a beach buggy on springy
// wheels whose bucket spills sand as it falls, a boat on wheels whose fan turns with its speed, and a pickup that tows
// a dinghy on a trolley.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local parts = import 'cars/parts/parts.libsonnet';
local wheel(key) = 'cars/sydney/shop/wheels#' + key;
local buggy = kit.sheet(import 'cars/beach_buggy.sheet');
local ute = kit.sheet(import 'cars/ute.sheet');

// Each wheel's suspension sags and springs back while the buggy is on the road.
local springy(name, index) = kit.object(name, { type: 'Roadvale.MonkeyWheelAnimation', wheelIndex: index });

// Sand that pours from the bucket while the buggy falls or loops; BoxShake sets how much.
local sand = kit.object('SandSpill', position=buggy.place('Spill'), children=[
  particles.system('Sand', particles.stream(0) + {
    sprites: ['common/particles#crumb'],
    radius: 0.4,
    direction: 120,
    spread: 40,
    startLifetime: [0.6, 1],
    startSpeed: [1.5, 3],
    gravity: 1.2,
    startSize: [0.14, 0.28],
    spin: [-200, 200],
    startColor: [[0, '#ffe3a8'], [0.5, '#ffe3a8'], [0.5, '#f4c97a'], [1, '#f4c97a']],
    sizeOverLife: [[0.7, 1], [1, 0]],
    space: 'World',
    sortingOrder: 6,
  }) { active: false },  // BoxShake shows it on the road
]);

// The dinghy's trolley rocks a little on its hitch, and is straightened as a garage loads.
local trailer = ute.rig('Trailer', { Trailer: { components: [
  physics.body(0.3, { angularDrag: 2, centerOfMass: [-1.3, -0.2] }),  // the weight is in the trolley, not at the hitch
  physics.hinge([0, 0], '..', { useLimits: true, lowerAngle: -6, upperAngle: 5 }),
  { type: 'Roadvale.Cars.TrolleyReset' },
] } }, position=ute.place('Trailer'), order=1);

[
  { name: 'SurfVan', art: kit.sheet(import 'cars/surf_van.sheet'), wheel: wheel('Shell'), engine: 'engine_car', horn: 'horn', mass: 15,
    children: [parts.antenna([-4.0, 3.35], height=1.5, seconds=0.9)] },
  { name: 'BeachBuggy', art: buggy, wheel: wheel('Beachball'), engine: 'engine_small', horn: 'horn_bulb', mass: 12, wheelScale: 1.15,
    life: { Bucket: anim.idle.sway(2, 1.8) },
    components: [{ type: 'Roadvale.BoxShake', particles: 'SandSpill/Sand', _playOnLoops: true }],
    children: [sand, springy('RearSpring', 0), springy('FrontSpring', 1)] },
  { name: 'AirBoat', art: kit.sheet(import 'cars/air_boat.sheet'), wheel: wheel('Wave'), engine: 'engine_boat', horn: 'horn_ship', mass: 14,
    components: [{ type: 'Roadvale.Cars.AlienCarScript', obj: 'Fan', delta: -0.5 }] },
  { name: 'Ute', art: ute, wheel: wheel('Sunny'), engine: 'engine_truck', horn: 'horn_small', mass: 16, driveUnit: 'AllWheelDrive',
    children: [trailer] },
]
