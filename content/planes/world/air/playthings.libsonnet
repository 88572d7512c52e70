// Things of the sky that do more than wobble: a cupcake that the pilot eats, butterflies that scatter and come back,
// bees that buzz about their home, a beach ball to kick along, a paper plane that copies the plane, and a rainbow to fly
// through, which plays its own tune.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local picture(id, parts={}, order=0) = art.rig(id, { [part]: { components: parts[part] } for part in std.objectFields(parts) }, order=order, sortingLayer=layer);

// Bumped, the pilot takes a bite; tapped, it loses its cherry, then its cream, and is whole again.
local cupcake = kit.object('Cupcake', [
  physics.circle(1, trigger=true),
  anim.animator({
    Whole: anim.state(anim.clip(0.5, [anim.show(['Art/cupcake/cupcakeCream', 'Art/cupcake/cupcakeCherry']), anim.pop('Art')])) + anim.on('Whole'),
    Bite1: anim.state(anim.clip(0.5, [anim.hide('Art/cupcake/cupcakeCherry'), anim.squash('Art', 0.2)])) + anim.on('Bite1'),
    Bite2: anim.state(anim.clip(0.5, [anim.hide(['Art/cupcake/cupcakeCherry', 'Art/cupcake/cupcakeCream']), anim.squash('Art', 0.2)])) + anim.on('Bite2'),
    Hit: anim.once(0.5, anim.wiggle('Art', 14)) + anim.on('Hit') + anim.next('Whole'),
  }, start='Whole'),
  sound.source(),
  {
    type: 'Kivo.Planes.ObjectAndHeroReaction.EatingObjectByTrigger',
    _heroAnimationReaction: { _heroAnimation: 'Happy', _useDelay: true, _delay: 0.6 },
    _eatParticleColor: [[0, '#ff8fc0'], [1, '#fff6dc']],
  },
  {
    type: 'Kivo.Planes.Eatable.Eatable',
    _stateMachine: '.',
    _stateTriggers: ['Bite1', 'Bite2', 'Whole'],
    _eatAudio: sound.clip('munch'),
    _audioSource: '.',
    _particles: 'Crumbs',
  },
], [
  kit.object('Art', [idle.bob(0.2, 2.2), idle.sway(5, 3)], picture('cupcake', { cupcakeCherry: [idle.sway(8, 1.4)] })),
  particles.crumbs('Crumbs', { startColor: particles.oneOf(['#ff8fc0', '#fff6dc', '#35b6e8']), sortingLayer: layer, sortingOrder: 30 }),
]);

// Each rests in its place, scatters when the plane comes through, and flies back to it.
local butterfly(i) = kit.object('Butterfly' + i, [
  physics.circle(0.7, trigger=true),
  { type: 'Kivo.Planes.Environment.FlyingEntityLinear', _angularVelocityFactor: 3 },
  { type: 'Kivo.Planes.Environment.StaticEntity', _flyingEntity: '.', _flyVelocity: 3, _flyingAwayVelocity: 8, _flingAwayDuration: 2.5, _maxOffsetDistance: 6 },
], kit.object('Flutter', [idle.bob(0.15, 1 + 0.2 * i)], art.rig('butterfly', {
  wingBack: { components: idle.breathe(0.4, 0.35 + 0.05 * i) },
  wingFront: { components: idle.breathe(0.4, 0.35 + 0.05 * i, phase=0.5) },
}, order=i, sortingLayer=layer)), position=kit.polar(120 * i + 30, 1.8), scale=[0.6, 0.6, 1]);
local butterflies = kit.object('Butterflies', [
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Laugh' } },
  physics.circle(2.5, trigger=true),
], kit.times(3, butterfly), layer='Sensor');

// They buzz about their home, and dart off from the plane.
local bee(i) = kit.object('Bee' + i, [
  physics.circle(0.6, trigger=true),
  { type: 'Kivo.Planes.Environment.FlyingEntity', _velocity: 2, _velocityTarget: 2, _angularVelocityFactor: 4 },
  { type: 'Kivo.Planes.Environment.JitteryEntity', _flyingEntity: '.', _flyVelocity: 2.5, _flyingAwayVelocity: 7, _flingAwayDuration: 1.5, _areaRadius: 2.5 },
], picture('bee', { beeWings: [idle.pulse(0.25, 0.1)] }, i), position=kit.polar(100 * i, 1.2), scale=[0.45, 0.45, 1]);
local bees = kit.object('Bees', [
  sound.ambience(sound.animal('bee'), 0.5, range=14),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Clash' } },
  physics.circle(2.5, trigger=true),
], kit.times(4, bee), layer='Sensor');

// A ball that the plane kicks on ahead of itself, which sparks where it is struck and stops taking kicks far from home.
local beachBall = kit.object('BeachBall', children=kit.object('Ball', [
  physics.body(0.5, { gravityScale: 0, linearDrag: 1.2, angularDrag: 0.5 }),
  physics.circle(1),
  { type: 'Kivo.Planes.Environment.ElasticEntity', _force: 4, _playerTag: 'Player' },
  { type: 'Kivo.Planes.AddForceOnCollision', _forceOnCollision: 8 },
  { type: 'Kivo.Planes.PushDistanceLimit', _maxOffsetDistance: 25 },
  { type: 'Kivo.Planes.Environment.Spawning.PlayParticlesOnCollisionPoint', _particle: 'Spark' },
  { type: 'Kivo.Planes.OnPlaneHit', _onPlaneHit: kit.bind('.', 'PlayAllParticles'), _hitDelay: true, _delay: 0.6 },
  { type: 'Kivo.Planes.PlayParticles', _particles: ['Confetti'] },
  sound.source(),
  sound.sound(clips=['boing', 'boing_2', 'bounce']),
  {
    type: 'Kivo.Planes.PlaySoundOnHit',
    _soundScript: '.',
    _onHit: { thisEnabled: true, randomSound: true, minIndex: 0, maxIndex: 2, volumeOverDistance: true },
  },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTouch' },
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.5, anim.squash('Art', 0.3)) + anim.on('Hit') + anim.next('Idle') }),
], [
  kit.object('Art', children=art.object('beachBall', order=0, sortingLayer=layer)),
  particles.twinkle('Spark', { sortingLayer: layer, sortingOrder: 30 }),
  particles.confetti('Confetti', { sortingLayer: layer, sortingOrder: 31 }),
]));

// It turns as the plane turns, and flips round to face the way that the plane came by.
local paperPlane = kit.object('PaperPlane', [
  physics.circle(1, trigger=true),
  { type: 'Kivo.Planes.FlipSpawnedObject', _flippingObject: 'Glider' },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAndObjectAnimationByTouchAndTrigger', heroAnimationReaction: { _heroAnimation: 'Laugh' }, delayTouching: 0.5 },
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.9, [anim.spin('Glider/Loop'), anim.hop('Glider/Loop', 1)]) + anim.on('Hit') + anim.next('Idle') }),
  sound.source(),
  { type: 'Kivo.Planes.PlanesSound', clip: sound.clip('whoosh_up') },
], kit.object('Glider', [{ type: 'RotationConstraint' }, { type: 'Kivo.Planes.RotateToPlanesDirection' }], kit.object('Loop', idle.bob(0.2, 1.3), art.object('paperPlane', order=0, sortingLayer=layer))));

// Flown through, it rings out, sparkles for as long as the plane is under it, and plays a tune of its own meanwhile.
local rainbow = kit.object('Rainbow', [
  physics.boxAround([-2.4, 0, 4.8, 2.2], trigger=true),
  sound.source(),
  { type: 'Kivo.Planes.Environment.AudioAndParticles', _audio: sound.clip('rainbow'), _playerTag: 'Player', _selfTrigger: true, _source: '.', _particles: 'Sparkles', _animator: '.', _trigerName: 'Hit' },
  { type: 'Kivo.Planes.OnPlaneStay', _onPlaneStay: kit.bind('Shine', 'PlayAllParticles') },
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'PlayMusic', 0), _onPlaneExit: kit.bind('.', 'ContinueMusic') },
  { type: 'Planes.Audio.ExternalMusic', _clips: ['planes/world/air/rainbow_tune'] },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Happy' } },
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.8, anim.scale('Art', [[0, 1], [0.3, 1.15], [0.6, 0.95], [1, 1]])) + anim.on('Hit') + anim.next('Idle') }),
], [
  kit.object('Art', idle.bob(0.1, 3), art.object('rainbowRing', order=-5, sortingLayer=layer)),
  particles.sparkle('Sparkles', { sortingLayer: layer, sortingOrder: 30, radius: 2, playOnEnable: false }),
  kit.object('Shine', { type: 'Kivo.Planes.PlayParticles', _particles: ['Stars'] }, particles.stars('Stars', { sortingLayer: layer, sortingOrder: 31 })),
], layer='Sensor', scale=[1.4, 1.4, 1]);

// A bunch of little stars that the plane knocks apart; each drifts off and comes back to its place.
local star(i) = kit.object('Star' + i, [
  physics.body(0.3, { gravityScale: 0, linearDrag: 2.5, angularDrag: 2 }),
  physics.circle(0.45),
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.5, anim.spin('Twinkle')) + anim.on('Hit') + anim.next('Idle') }),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTouch', delayTouching: 0.3 },
], kit.object('Twinkle', idle.pulse(0.12, 0.9 + 0.15 * i), art.object('bigStar', order=i, sortingLayer=layer, scale=0.42)),
  position=[kit.cycle([-1.2, 0, 1.2, -0.6, 0.6], i), kit.cycle([0, 0.4, 0, -0.9, -0.9], i)]);
local starBunch = kit.object('StarBunch', [
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Laugh' } },
  physics.circle(2, trigger=true),
  sound.source('twinkle'),
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'Play') },
], kit.times(5, star), layer='Sensor') + { parts:: 5 };

{
  things: [cupcake, butterflies, bees, beachBall, paperPlane, rainbow, starBunch],
}
