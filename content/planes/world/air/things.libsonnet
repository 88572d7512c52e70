// What the plane meets in the sky: each wobbles at rest, and jumps, spins or squashes when the plane bumps it or a
// finger taps it, and the pilot laughs or cheers. The spawners send them ahead of a steered plane, in the band of
// heights where they belong.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local company = import 'company.libsonnet';
local playthings = import 'playthings.libsonnet';
local sky = import 'space.libsonnet';
local starGames = import 'star_games.libsonnet';
local presents = import 'presents.libsonnet';
local polaroid = import 'polaroid.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';

// `hit` is the tracks of the answer, on the picture `Art`; `parts` gives the picture's groups idle life, by id.
local heroAndThing(reaction) = {
  type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAndObjectAnimationByTouchAndTrigger',
  heroAnimationReaction: { _heroAnimation: reaction },
  delayTouching: 0.5,
};
local thing(name, id, radius, reaction, clips, hit, parts={}, size=1, rest=[idle.bob(0.18, 2.4)], answer=[heroAndThing(reaction)], sheet=art) = kit.object(name, [
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.9, hit) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
  physics.circle(radius, trigger=true),
  answer,
  sound.source(volume=0.8),
  { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(clips) },
], kit.object('Art', rest, sheet.rig(id, { [part]: { components: parts[part] } for part in std.objectFields(parts) }, order=0, sortingLayer=layer)), scale=[size, size, 1]);

local bounce = [anim.squash('Art', 0.3), anim.hop('Art', 0.5)];
local twirl = [anim.spin('Art'), anim.scale('Art', [[0, 1], [0.3, 1.25], [0.7, 0.9], [1, 1]])];
local wobble = [anim.wiggle('Art', 20), anim.squash('Art', 0.2)];

// A blot of paint: flown through, it splats, and the plane's trail takes on its colours for a while.
local blot(name, colours) = kit.object(name, [
  physics.circle(1.1, trigger=true),
  { type: 'Kivo.Planes.Trail.BlotPlaintTrail', paintColor: [[i / (std.length(colours) - 1), colours[i]] for i in std.range(0, std.length(colours) - 1)] },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 },
  { type: 'Kivo.Planes.Controllers.PlayHeroAnimation', triggerName: 'Speed' },
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.8, [anim.squash('Art', 0.35), anim.wiggle('Art', 10)]) + anim.on('Hit') + anim.next('Idle'),
  }),
  { type: 'Kivo.Planes.StateMachine.SoundsAndParticlesSwitcher', states: ['Hit'], _audio: sound.clip('splat'), _particles: 'Splash' },
  sound.source(volume=0.9),
], [
  kit.object('Art', [idle.bob(0.2, 2.6), idle.breathe(0.05, 1.8)], art.object('paintBlot', order=0, sortingLayer=layer, color=colours[0])),
  particles.splash('Splash', { startColor: particles.oneOf(colours), sortingLayer: layer, sortingOrder: 30 }),
]);

// A cloud of hearts: touched, it leaves the plane puffing hearts for a while, to a little tune.
local heartCloud = kit.object('HeartCloud', [
  physics.circle(1.3, trigger=true),
  { type: 'Kivo.Planes.Trail.ParticleSpriteChange', sprites: particles.pictures(['heart']), sound: sound.clip('twinkle') },
  { type: 'Kivo.Planes.Common.HeroObjectAnimation', _animation: 'Laugh', _playWithDelay: true, _delay: 0.3 },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 },
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.9, [anim.scale('Art', [[0, 1], [0.25, 1.2], [0.6, 0.92], [1, 1]])]) + anim.on('Hit') + anim.next('Idle'),
  }),
  { type: 'Kivo.Planes.StateMachine.SoundsAndParticlesSwitcher', states: ['Hit'], _audio: sound.clip('common/voice/whee'), _particles: 'Hearts' },
  sound.source(volume=0.8),
], [
  kit.object('Art', [idle.bob(0.15, 3.2), idle.sway(4, 4)], art.object('heartCloud', order=0, sortingLayer=layer)),
  particles.hearts('Hearts', { sortingLayer: layer, sortingOrder: 30 }),
]);

local day = [
  thing('HotBalloon', 'hotBalloon', 1.2, 'Happy', ['boing', 'common/voice/whee'], bounce, rest=[idle.bob(0.25, 3), idle.sway(4, 4)]),
  thing('Kite', 'kite', 1, 'Laugh', ['whoosh_up', 'flap'], twirl, { kiteTail: [idle.sway(14, 1.3)] }, rest=[idle.sway(8, 2.2)], answer=[
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 },
  ]),
  thing('Bubble', 'bubble', 0.9, 'Laugh', ['pop_balloon', 'bubble'], [anim.scale('Art', [[0, 1], [0.2, 1.5], [0.45, 0.7], [0.7, 1.15], [1, 1]])],
        rest=[idle.bob(0.2, 2), idle.breathe(0.06, 1.6)], answer=[
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTouch', delayTouching: 0.5 },
    { type: 'Kivo.Planes.Vehicles.EnableQuickTouch', _touchableObject: '.' },
    { type: 'TapGesture', onTap: kit.bind('.', 'UpdateSpawnedObject') },
  ]) + { hits:: 3 },
  thing('Butterfly', 'butterfly', 0.9, 'Happy', ['flap', 'twinkle'], twirl, {
    wingBack: [idle.breathe(0.35, 0.45)],
    wingFront: [idle.breathe(0.35, 0.45, phase=0.5)],
  }, rest=[idle.bob(0.3, 1.6), idle.sway(10, 2.8)]),
  thing('Bee', 'bee', 0.9, 'Laugh', ['bonk', 'squeak'], wobble, { beeWings: [idle.pulse(0.25, 0.12)] }, rest=[idle.bob(0.15, 0.9), idle.drift(0.3, 2.5)]),
  thing('Umbrella', 'umbrella', 1.1, 'Happy', ['spring', 'whoosh'], twirl, rest=[idle.sway(10, 3), idle.bob(0.2, 3.5)]),
  thing('Parachute', 'parachute', 1.1, 'Happy', ['boing_2', 'ta_da'], bounce, rest=[idle.sway(9, 2.6), idle.bob(0.2, 2.6)]),
  thing('PartyBalloons', 'partyBalloons', 1.1, 'Laugh', ['squeak', 'pop_3'], wobble, rest=[idle.sway(6, 2), idle.bob(0.2, 2.2)]),
  blot('PinkBlot', ['#ff6fa8', '#ffb347']),
  blot('BlueBlot', ['#3fb8ff', '#7be08a']),
  blot('VioletBlot', ['#a070ff', '#ff8fc0']),
  heartCloud,
];

local space = [
  thing('Planet', 'planet', 1.3, 'Happy', ['boing_big', 'chime'], twirl, rest=[idle.sway(5, 5), idle.bob(0.15, 4)]),
  thing('Moon', 'moon', 1.1, 'Laugh', ['magic', 'common/voice/giggle'], wobble, rest=[idle.sway(8, 4)], answer=[
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAndObjectAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Laugh' } },
    { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'PlayObjectAnimation') },
    { type: 'TapGesture', onTap: kit.bind('.', 'PlayObjectAnimation') },
  ]),
  thing('Ufo', 'ufo', 1.3, 'Laugh', ['beeps', 'zap'], [anim.spin('Art'), anim.hop('Art', 0.8)], { ufoBeam: [idle.pulse(0.15, 0.8)], ufoPilot: [idle.bob(0.04, 0.7)] },
        rest=[idle.bob(0.25, 1.8), idle.sway(6, 1.5)]),
  thing('Satellite', 'satellite', 1.2, 'Happy', ['beeps', 'ding'], twirl, { panels: [idle.sway(12, 3)] }, rest=[idle.sway(5, 6), idle.bob(0.1, 3)], answer=[
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTrigger' },
    { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'PlayObjectAnimation') },
    { type: 'TapGesture', onTap: kit.bind('.', 'PlayObjectAnimation') },
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Happy' } },
  ]),
  thing('Comet', 'comet', 1, 'Laugh', ['whoosh_long', 'sparkle'], bounce, rest=[idle.bob(0.2, 1.4), idle.sway(4, 1.1)]),
  thing('Rocket', 'rocket', 1.2, 'Happy', ['boost', 'common/voice/whee_2'], [anim.hop('Art', 1.2), anim.wiggle('Art', 12)], { flame: [idle.pulse(0.3, 0.15)] },
        rest=[idle.bob(0.12, 0.8), idle.sway(3, 2)]),
  thing('Alien', 'alien', 1.1, 'Laugh', ['jelly', 'common/animals/alien'], bounce, rest=[idle.breathe(0.06, 1.2), idle.bob(0.15, 2)]),
  thing('BigStar', 'bigStar', 1.1, 'Happy', ['star', 'twinkle'], twirl, rest=[idle.sway(10, 2.4), idle.pulse(0.05, 1.4)]),
];

// Things come into view ahead of the plane while the child steers it. They have to leave only well beyond the camera's
// reach at their depth: they are put 10 beyond a width of the view ahead of the plane.
// The airfields' own, which only their aircraft meet.
local islands = (import 'islands.libsonnet')(function(name, id, radius, reaction, clips, hit, parts={}, rest=[idle.bob(0.18, 2.4)])
  thing(name, id, radius, reaction, clips, hit, parts, rest=rest, sheet=kit.sheet(import 'planes/world/air/islands.sheet')), bounce, twirl, wobble);

local spawner(name, heights, originals, interval) = kit.object(name, {
  type: 'Kivo.Planes.Environment.Spawning.Spawner',
  _camera: spawning.camera,
  _spawnContainer: '.',
  _awayDistance: 70,
  spawnInterval: interval,
  cameraYMin: heights[0],
  cameraYMax: heights[1],
  cameraZDepth: 10,
  _minSpawnRadius: 7,
  _minSpawnY: 1,  // over the runway there is nothing to meet
  _prefabs: [
    if 'hits' in each then { type: 'MULTIPLE_HIT', item: 'Originals/' + each.name, triggerName: 'Hit', hitCount: each.hits }
    else if 'parts' in each then { type: 'PHYSICS', item: 'Originals/' + each.name, backStateDelay: 1.5, backStateTime: 1, enablePhysics: true }
    else { type: 'SINGLE_HIT', item: 'Originals/' + each.name, triggerName: '' }
    + (if 'island' in each then { islandType: each.island } else {})
    for each in originals
  ],
}, kit.object('Originals', children=originals, active=false));

{
  day: day,
  space: space,
  objects: [
    spawner('DayThings', [-2, 56], day + company.things + playthings.things + starGames.day + presents.things + polaroid.things + islands, 1.8),
    spawner('SpaceThings', [54, 110], space + sky.things + starGames.space, 1.5),
    company.objects,
    sky.objects,
    starGames.objects,
  ],
}
