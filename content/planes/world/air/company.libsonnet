// Company in the sky: flocks that fall in behind the plane, a cloud of birds that scatters, and an owl that comes
// along for a while.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');
local idle = anim.idle;

local colors = ['#ffffff', '#fff0a8', '#ffd0e6', '#d8f0c8'];

local flap(seconds, phase) = { birdWing: { components: idle.sway(35, seconds, phase=phase) } };
local bird(name, i, size=0.6, shocked=false) = kit.object(name, [
  { type: 'Kivo.Planes.Environment.FlyingEntity', _velocity: 4, _velocityTarget: 4, _angularVelocityFactor: 3 },
  { type: 'Kivo.Planes.Birds.Bird', _flyingEntity: '.', _flyVelocity: 3 },
], art.rig('bird', flap(0.35 + 0.05 * i, i / 5) + { bird: { renderer: { color: kit.cycle(colors, i) } } }, order=i, sortingLayer='FollowingCharacters'),
  scale=[size, size, 1]);

// The spawner sends one at a time, ahead of the plane; each bird takes a seat behind the plane and flies there until
// the flock lets go.
local flock(name, count, radius) = kit.object(name, layer='Sensor', components=[
  physics.circle(radius, trigger=true),
  { type: 'Kivo.Planes.Birds.BirdFlock', _flockRadius: radius, birdAIs: ['Bird' + i for i in std.range(0, count - 1)], _cameraMaxYPosition: 50 },
], children=kit.times(count, function(i) bird('Bird' + i, i) { position: kit.polar(72 * i + 20, 0.4 * radius) }));

local flocks = kit.object('Flocks', {
  type: 'Kivo.Planes.Vehicles.FollowingObjectsSpawner',
  _camera: spawning.camera,
  _spawnContainer: '.',
  _awayDistance: 70,
  spawnInterval: 12,
  cameraYMin: 2,
  cameraYMax: 44,
  cameraZDepth: 10,
  _prefabs: ['Originals/Three', 'Originals/Five'],
}, kit.object('Originals', active=false, children=[flock('Three', 3, 3), flock('Five', 5, 4)]));

// Shocked birds tumble, then settle and sit on as before.
local perched(i) = kit.object('Perched' + i, [
  anim.animator({
    Idle: anim.state(),
    Shocked: anim.once(0.8, [anim.spin('Picture'), anim.hop('Picture', 0.8)]) + anim.on('Shocked') + anim.next('Idle'),
  }),
], kit.object('Picture', idle.bob(0.08, 0.8 + 0.1 * i), art.rig('bird', flap(0.3, i / 7) + { bird: { renderer: { color: kit.cycle(colors, i) } } }, order=i, sortingLayer='FlyingObjects')),
  position=kit.polar(51 * i, 0.4 + 0.22 * i), scale=[0.45, 0.45, 1]);
local birdsCloud = kit.object('BirdsCloud', [
  physics.circle(1.6, trigger=true),
  anim.animator({
    Idle: anim.state(),
    HitDefault: anim.once(0.6, anim.squash('Birds', 0.35)) + anim.on('HitDefault') + anim.next('Idle'),
    HitLeft: anim.once(0.6, anim.move('Birds', x=[[0, 0], [0.3, 0.8], [1, 0]])) + anim.on('HitLeft') + anim.next('Idle'),
    HitRight: anim.once(0.6, anim.move('Birds', x=[[0, 0], [0.3, -0.8], [1, 0]])) + anim.on('HitRight') + anim.next('Idle'),
  }),
  sound.source(),
  sound.sound(clips=['bump', 'common/animals/bird']),
  { type: 'Kivo.Planes.BirdsCloud.BirdsCloudController', particle: 'Feathers', _birdsAnimator: ['Perched' + i for i in std.range(0, 6)], _sound: '.' },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Laugh' } },
], [
  kit.object('Birds', idle.breathe(0.05, 1.4), kit.times(7, perched)),
  particles.leaves('Feathers', { startColor: particles.oneOf(colors), sortingLayer: 'FlyingObjects', sortingOrder: 20 }),
]);

// Tapped or bumped, it sets off beside the plane and leaves it further on.
local owl = kit.object('Owl', [
  physics.circle(1, trigger=true),
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'Follow') },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAndObjectAnimationByTouchAndTrigger', heroAnimationReaction: { _heroAnimation: 'Happy' }, delayTouching: 1 },
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.6, anim.hop('Perch', 0.4)) + anim.on('Hit') + anim.next('Idle') }),
  sound.source('common/animals/owl'),
  {
    type: 'Kivo.Planes.FollowerCharacter',
    _followerObjectParent: 'Companion',
    _followerObject: 'Companion/Flyer',
    _audioSource: '.',
    _offsetY: 2.5,
    _flyAwayOffsetY: 14,
    _followingDistance: 16,
    _followingTime: 5,
  },
  { type: 'Kivo.Planes.PlayIdleSound', _sound: '.', _duration: 7 },
  sound.sound('common/animals/owl', source='.'),
], [
  kit.object('Perch', idle.bob(0.1, 2), art.rig('owl', { owlWings: { components: idle.breathe(0.1, 1.8) } }, order=0, sortingLayer='FlyingObjects')),
  kit.object('Companion', active=false, children=kit.object('Flyer', idle.bob(0.2, 0.6), art.rig('owl', { owlWings: { components: idle.sway(25, 0.3) } }, order=0, sortingLayer='FollowingCharacters'))),
]);

{
  objects: [flocks],
  things: [birdsCloud, owl],
}
