// A car, from its design: the template that drives, its picture in the selection scene, and the island's selection
// scene. docs/cars.md describes a design and its sheet.
local looks = import 'cars/car_looks.libsonnet';
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local selection = import 'lib/selection.libsonnet';
local sound = import 'lib/sound.libsonnet';

local type(name) = 'Roadvale.' + name;

// Soft enough to bounce over every bump, stiff enough not to sit on its axles after a jump.
local suspension = { frequency: 3.2, dampingRatio: 0.45 };
local tyre = { mass: 1.2, friction: 2.2, bounce: 0.05 };
local smokeOrder = 4;  // before the wheels

// At rest the car breathes; the faster it goes, the more it leans back and shivers on its springs.
local shell = ['cabin', 'body', 'trim'];
// Parts that wake with the car's speed, such as a rocket's flame: they flicker at rest, grow as it moves and roar
// when it is fast, and only calm down once it has nearly stopped.
local speedLayer(parts) = anim.layer('Speed', {
  Idle: anim.loop(0.8, [anim.pulse(part, 0.08) for part in parts]) + anim.to('Moving', 'IsMoving == true', fade=0.3),
  Moving: anim.loop(0.4, [[anim.scale(part, 1.3), anim.pulse(part, 0.1, times=2)] for part in parts])
          + anim.to('Fast', 'IsFast == true', fade=0.3) + anim.to('Idle', 'IsMoving == false', fade=0.5),
  Fast: anim.loop(0.3, [[anim.scale(part, 1.7), anim.pulse(part, 0.12, times=3)] for part in parts])
        + anim.to('Idle', 'IsFast == false', fade=0.6),
});
// Loose parts that rattle on their hinges once the car goes fast, such as a fire engine's ladder; still again as it slows.
local rattleLayer(parts) = anim.layer('Rattle', {
  Idle: anim.state() + anim.to('Rattling', 'IsMoving == true', fade=0.25),
  Rattling: anim.loop(0.45, [[anim.sway(part, 2.5, times=3), anim.shiver(part, 0.02, times=5)] for part in parts])
            + anim.to('Idle', 'IsMoving == false', fade=0.5),
});
// What rides on a water car paddles while it moves, such as a frog's propeller and foot; they rest as it stops.
local swimLayer(parts) = anim.layer('Swim', {
  Idle: anim.state() + anim.to('Paddling', 'IsMoving == true', fade=0.25),
  Paddling: anim.loop(0.5, [[anim.spin(part, 2), anim.sway(part, 12, times=2)] for part in parts])
            + anim.to('Idle', 'IsMoving == false', fade=0.5),
});
local animator(car) =
  local movers = [kind for kind in ['speedParts', 'rattleParts', 'swimParts'] if std.length(car[kind]) > 0];
  assert std.length(movers) <= 1 : car.name + ': ' + std.join(' and ', movers) + ' share "IsMoving"';
  anim.animator({
  Idle: anim.blend('Velocity', [
    [0, [anim.breathe(part, 0.012) for part in shell]],
    [1, [[anim.turn(part, 2.5), anim.bob(part, 0.03, times=8)] for part in shell]],
  ], seconds=1.6),
}, parameters={ Velocity: 0, IsMoving: false, IsFast: false }, layers=
  (if std.length(car.speedParts) > 0 then [speedLayer(car.speedParts)] else [])
  + (if std.length(car.rattleParts) > 0 then [rattleLayer(car.rattleParts)] else [])
  + (if std.length(car.swimParts) > 0 then [swimLayer(car.swimParts)] else []));

local smoke(axle) = particles.smoke(std.strReplace(axle.name, 'Wheel', 'Smoke'), {
  rateOverTime: 0,
  startColor: '#f4efe6',
  startSize: [0.6, 0.9],
  startLifetime: [0.6, 0.9],
  direction: 150,
  spread: 40,
  startSpeed: [1.5, 3],
  gravity: -0.05,
  sortingOrder: smokeOrder,
}) { position: [axle.position[0] - 0.6 * axle.radius * axle.scale, axle.position[1] - 0.8 * axle.radius * axle.scale] };

local wheel(axle) = kit.object(axle.name, tag='Car', layer='Cars', position=axle.position, scale=axle.scale, components=axle.components + [
  physics.body(tyre.mass, { angularDrag: 0.3 }),
  physics.circle(axle.radius, fields={ friction: tyre.friction, bounce: tyre.bounce }),
  { type: type('GetOnRoad') },
  // Where the garage's wheels are dropped; a belt round the wheel is told of the new one's size.
  { type: type('WheelDropCell'), wheelPosition: axle.wheelPosition, [if std.get(axle, 'belted', false) then 'fixSizeTrack']: 'Belt' },
  // The rear tyre hums on the city's street, and is silent on every other road.
  if axle.name == 'RearWheel' then { type: type('SoundOnRoad'), _clip: 'common/sounds/road_hum' },
], children=axle.children);

local root(car, driver=null) =
  local rear = car.axles[0], axleHeight = rear.position[1];
  local seated(part) = if driver != null && part.name == 'Hero' then part { children+: [driver] } else part;
  kit.object(car.name, tag='Car', layer='Cars', components=[
    render.group(0),
    physics.body(car.mass, { angularDrag: 0.6 }),
    physics.polygon(car.outline, fields={ friction: 0.3 }),
    [physics.wheelJoint(axle.name, axle.position, suspension.frequency, suspension.dampingRatio) for axle in car.axles],
    {
      type: type('CarView'),
      _bodySprite: 'body',
      paintingScenePosition: [0, -car.ground],
      isBigCar: car.isBigCar,
      isSkiingCar: car.isSkiingCar,
      _hasTrack: car.hasTrack,
    },
    {
      type: type('CarWheel'),
      driveUnit: car.driveUnit,
      wheels: ['.:WheelJoint:%d' % i for i in std.range(0, std.length(car.axles) - 1)],
      smokeParticles: [std.strReplace(axle.name, 'Wheel', 'Smoke') for axle in car.axles],
      centerOfMass: 'CenterOfMass',
    },
    {
      type: type('CarSounds'),
      startEngine: sound.clip('engine_start'),
      engineNormal: sound.clip(car.sounds.engine),
      engineAcceleration: sound.clip(car.sounds.engine),
      acceleration: sound.clip('engine_rev'),
      breaks: sound.clip('brake'),
      wind: sound.clip('wind'),
      fallSound: sound.clip('land'),
      specSound: sound.clip(car.sounds.special),
      specSoundVol: 0.5,
      fallSoundPitch: 1,
      // Under the island's tune, even at full throttle.
      engineVol: 0.22,
      engineAccelrationVol: 0.35,
      accelrationVol: 0.5,
      breakVol: 0.6,
      startEngineVol: 0.8,
    },
    animator(car),
    { type: type('CarVelocityAnimation'), maxVelocity: 35 },
    if std.length(car.speedParts) > 0 then { type: type('GhostCar'), minVelocity: 2, middleVelocity: 3, maxVelocity: 24 },
    if std.length(car.rattleParts) > 0 then { type: type('CarAnimationBool'), _minVelocity: 22 },
    if std.length(car.swimParts) > 0 then { type: type('Cars.WaterCarScript'), _animator: '.' },
    {
      type: type('ParticleSpeed'),
      particle: ['Exhaust'],
      _isLifeOnly: true,
      _minEmission: 0.6,
      _maxEmission: 1.6,
    },
    analytics.paintedVehicle,
    // It rocks on its wheels as the garage slides past it.
    { type: type('CarMovementSimulator'), garageForwardTorque: 250, garageBackTorque: -250 },
    car.beltComponents,
    car.components,
  ], children=[seated(part) for part in car.children] + [
    kit.object('CenterOfMass', position=[0, axleHeight + 0.45]),
    // What a tap on it in the garage sounds.
    kit.object('Horn', sound.source(car.sounds.horn)),
    [wheel(axle) for axle in car.axles],
    [smoke(axle) for axle in car.axles],
    particles.exhaust('Exhaust', { rateOverDistance: 1.2, sortingOrder: -12 }) { position: car.exhaust },
    kit.object('RoadDust', [{ type: 'Roadvale.Cars.OnRoadParticles', _particles: ['Dust'], _isSkids: car.isSkiingCar }], children=[
      particles.smoke('Dust', {
        rateOverTime: 0,
        rateOverDistance: 0.7,
        startColor: '#e8c98f',
        startSize: [0.35, 0.6],
        startLifetime: [0.4, 0.7],
        direction: 120,
        spread: 50,
        startSpeed: [1, 2.2],
        sortingOrder: smokeOrder,
      }) { position: [rear.position[0] - rear.radius * rear.scale, car.ground + 0.15] },
    ]),
    kit.object('Rolling', [
      sound.ambience('rolling', 0.05),
      { type: type('CarSoundVolume'), _minAudio: 0.02, _maxAudio: 0.5 },
    ]),
    car.extras,
  ]);

{
  // The driver in an island's costume, for `_heroAsset`.
  driver(costume):: 'cars/driver/hero_' + costume,

  // `folder` is the island's, as the selection scene builds the address: its manifest's `templates`.
  template(design, folder)::
    local car = looks(design);
    kit.template(root(car), folder + '/' + car.name + '.prefab'),

  // The car itself, with a driver in its seat if one is given: for scenes that hold a car of their own.
  object(design, driver=null):: root(looks(design), driver),

  choice(design)::
    local car = looks(design);
    selection.vehicle(car.name, car.picture, car.bounds, design.horn, car.shape),

  // `island` is its manifest, island.libsonnet.
  selectionScene(island):: selection.scene(
    island,
    { type: 'Roadvale.Cars.CarData', _heroAsset: $.driver(island.costume.name), _trackSceneName: island.track },
    [$.choice(design) for design in island.vehicles],
    [kit.object('CarsList', { type: type('CarsListAnimator'), carsListRect: '/Scroll/View' })],
  ),
}
