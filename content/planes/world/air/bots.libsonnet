// Company for the plane, one at a time: a drone, a phoenix and a fox in a plane of his own each wait in an area of the
// sky, come out when the plane flies through it, keep beside it for a while and fly off. Their angles are in radians.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/bots.sheet');
local idle = anim.idle;

local layer = 'FollowingCharacters';

// Upright whichever way it flies: flying left, its root is turned half round, and its picture rolls back over.
local facing(parameter) = anim.layer('Facing', {
  Right: anim.loop(0.3, anim.track('Art', 'rotation.x', [[0, 0], [1, 0]])) + anim.to('Left', parameter + ' == -1', fade=0.25),
  Left: anim.loop(0.3, anim.track('Art', 'rotation.x', [[0, 180], [1, 180]])) + anim.to('Right', parameter + ' == 1', fade=0.25),
}, start='Right');

local timing = {
  _initDelay: 0.4,
  _botLifetime: 14,
  _minFlyHeight: 3,
  _nearestDistance: 5,
  _minOffsetAngle: 0.5,  // above the plane, before and behind it
  _maxOffsetAngle: 2.6,
  _offsetChangeMultiplier: 0.5,
  _offsetUpdateDelay: 2.5,
  _speedMultiplier: 0.012,
  _minPlaneHeight: 5,
  _despawnDistance: 26,
  _despawnDelay: 4,
  _despawnAngle: 1.1,  // up and ahead
};

local area(name, bot) = kit.object(name, layer='Sensor', components=[
  physics.circle(7, trigger=true),
  { type: 'Kivo.Planes.Bots.BotSpawnArea', _bot: bot.name },
], children=[bot]);

local drone = kit.object('Drone', [
  { type: 'Kivo.Planes.Bots.FlyingDrone', _spawnDistance: 14, _spawnOutside: false } + timing,
  anim.animator({
    Idle: anim.state(),
    Init: anim.once(0.7, anim.pop('Art')) + anim.on('InitTrigger') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
    Brake: anim.once(0.8, anim.turn('Art', [[0, 0], [0.3, 25], [1, 0]])) + anim.on('BrakeTrigger') + anim.next('Idle'),
  }, parameters={ Orientation: 'int' }, layers=[facing('Orientation')]),
  sound.source(volume=0.7),
  { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(['beeps', 'power_up']) },
], kit.object('Art', [idle.bob(0.15, 1.2), idle.sway(4, 2)], art.rig('drone', {
  droneRotorBack: { components: idle.pulse(0.5, 0.1) },
  droneRotorFront: { components: idle.pulse(0.5, 0.1, phase=0.5) },
}, order=0, sortingLayer=layer)), scale=[0.8, 0.8, 1]);

local phoenix = kit.object('Phoenix', [
  { type: 'Kivo.Planes.Bots.FlyingPhoenix', _spawnDistance: 16, _spawnOutside: true, _minSpawnAngle: 2.6, _maxSpawnAngle: 3.6 } + timing,
  anim.animator({
    Idle: anim.state(),
    Turn: anim.once(0.6, [anim.spin('Art/phoenix/phoenixTail', 1), anim.squash('Art', 0.2)]) + anim.on('Turn') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }, parameters={ Orientation: 'int' }, layers=[facing('Orientation')]),
  sound.source(volume=0.7),
  { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(['whoosh_up', 'flap', 'common/animals/bird']) },
], kit.object('Art', [idle.bob(0.2, 1.4)], [
  art.rig('phoenix', {
    phoenixWingBack: { components: idle.sway(28, 0.5) },
    phoenixWingFront: { components: idle.sway(30, 0.5, phase=0.5) },
    phoenixTail: { components: idle.sway(10, 1.1) },
  }, order=0, sortingLayer=layer),
  particles.sparkle('Embers', { radius: 0.8, sortingLayer: layer, sortingOrder: -1, startColor: [[0, '#ffd23f'], [1, '#ff9f2e']] }) + { position: [-1.6, 0] },
]), scale=[0.7, 0.7, 1]);

local fox = kit.object('Fox', [
  { type: 'Kivo.Planes.Bots.FoxOnPlane', _spawnDistance: 18, _spawnOutside: true, _minSpawnAngle: 2.8, _maxSpawnAngle: 3.4, _foxAnimator: 'Art/foxPlane/foxPaw', _greetingDistanceOffset: 1 } + timing,
  anim.animator({ Idle: anim.state() }, parameters={ MoveDirection: 'int' }, layers=[facing('MoveDirection')]),
], kit.object('Art', [idle.bob(0.2, 1.8), idle.sway(3, 2.4)], art.rig('foxPlane', {
  foxPropeller: { components: idle.pulse(0.6, 0.08) },
  foxHead: { components: idle.sway(5, 2) },
  foxPaw: { components: [
    anim.animator({
      Idle: anim.state(),
      Greet: anim.once(1.6, anim.repeat(3, anim.turn('.', [[0, 0], [0.5, 40], [1, 0]]))) + anim.on('Greet') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
    }),
    sound.source(volume=0.8),
    { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(['common/voice/hello', 'common/voice/whee']) },
  ] },
}, order=0, sortingLayer=layer)), scale=[0.75, 0.75, 1]);

{
  areas: [area('DroneArea', drone), area('PhoenixArea', phoenix), area('FoxArea', fox)],
}
