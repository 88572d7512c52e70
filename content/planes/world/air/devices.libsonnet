// The big things in the sky that take the plane for a ride and give it back: a pair of portals, a bubble machine, a
// whale with its fountain, a thunder cloud, a boost ring, a teleport hoop and the jelly monster; the crab, the candy
// cloud and the bubble cannon, which never take it; and the areas where the plane's companions wait. One spawner sends them ahead of a steered
// plane, far apart from each other and from everything else, and never over the runway.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/devices.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local over = 'OverVehicle';

// A tap, or the plane, sets off the state "Hit".
local answer = { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 };
local voice(clips, volume=0.9) = [sound.source(volume=volume), { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(clips) }];

// ---- Portals --------------------------------------------------------------------------------------------------------

// One end: its light swirls; when the plane dives in it gulps, and it flares as the plane comes out.
local portalEnd(name, end) = kit.object(name, [
  physics.circle(1.7, trigger=true),
  {
    type: 'Kivo.Planes.Portal.PortalTrigger',
    _portal: '..',
    portalTag: end,
    animator: '.',
    _sounds: sound.clips(['portal', 'whoosh_long', 'magic']),
  },
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.9, [anim.scale('Art', [[0, 1], [0.2, 1.25], [0.5, 0.85], [1, 1]]), anim.spin('Art/Swirl', 2)])
         + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlaySound', 0),
    Out: anim.once(0.8, [anim.scale('Art', [[0, 1], [0.3, 1.3], [0.65, 0.92], [1, 1]])])
         + anim.on('Out') + anim.next('Idle') + anim.event(0.02, 'PlaySound', 1),
  }),
], kit.object('Art', [idle.breathe(0.05, 1.6), idle.sway(3, 3)], [
  art.object('portal' + end, order=0, sortingLayer=layer, name='Ring'),
  art.object('portalSwirl' + end, order=1, sortingLayer=layer, name='Swirl', components=idle.spin(-3)),
  particles.sparkle('Glitter', { radius: 1.2, sortingLayer: layer, sortingOrder: 5 }),
]), scale=[1.3, 1.3, 1]);

// End B finds its own place above or below end A as the pair comes into the sky.
local portal = kit.object('PortalPair', [
  { type: 'Kivo.Planes.Portal.Portal', portalA: 'EndA', portalB: 'EndB', triggerA: 'EndA', triggerB: 'EndB' },
], [portalEnd('EndA', 'A'), portalEnd('EndB', 'B') { position: [0, 30] }]);

// ---- Bubble machine -------------------------------------------------------------------------------------------------

local bubble = kit.object('PlaneBubble', [
  physics.circle(0.6, trigger=true),
  {
    type: 'Kivo.Planes.Vehicles.PlaneBubbleController',
    _explosionParticles: 'Pop',
    _bubbleInflationSound: sound.clip('inflate'),
    _bubbleBurstSound: sound.clip('pop_balloon'),
  },
  { type: 'TapGesture', onTap: kit.bind('.', 'Burst') },
], [
  art.object('soapBubble', order=40, sortingLayer=over, name='Film', components=[idle.breathe(0.04, 0.9), idle.sway(4, 2)]),
  particles.splash('Pop', { startColor: particles.oneOf(['#d4f3ff', '#ffd0e6', '#fff6dc']), sortingLayer: over, sortingOrder: 41, startSize: [0.04, 0.1] }),
], layer='Fingers');

local bubbleMachine = kit.object('BubbleMachine', [
  {
    type: 'Kivo.Planes.Bubbles.BubbleMachine',
    _leftTrigger: 'LeftSide',
    _rightTrigger: 'RightSide',
    _leftStart: 'LeftStart',
    _rightStart: 'RightStart',
    _leftFinish: 'LeftFinish',
    _rightFinish: 'RightFinish',
    _planeBubble: 'PlaneBubble',
  },
  anim.animator({
    Idle: anim.state(),
    Right: anim.once(1.1, [anim.squash('Art', 0.2), anim.turn('Art/Wand', [[0, 0], [0.3, -30], [0.7, 20], [1, 0]])]) + anim.on('Right') + anim.next('Idle'),
    Left: anim.once(1.1, [anim.squash('Art', 0.2), anim.turn('Art/Wand', [[0, 0], [0.3, 30], [0.7, -20], [1, 0]])]) + anim.on('Left') + anim.next('Idle'),
  }),
], [
  kit.object('Art', [idle.bob(0.15, 2.2), idle.breathe(0.03, 1.4)], [
    art.object('bubbleWand', position=art.place('bubbleWand', 'bubbleMachine'), order=0, sortingLayer=layer, name='Wand', components=idle.sway(8, 2.4)),
    art.object('bubbleMachine', order=1, sortingLayer=layer, name='Box'),
    particles.bubbles('Bubbles', { sortingLayer: layer, sortingOrder: 3 }) { position: [0, 2.6] },
  ]),
  kit.object('LeftSide', [physics.box([1.2, 3], trigger=true), { type: 'Kivo.Planes.Bubbles.BubbleMachineTrigger', _bubbleMachine: '..' }], position=[-4.6, 0]),
  kit.object('RightSide', [physics.box([1.2, 3], trigger=true), { type: 'Kivo.Planes.Bubbles.BubbleMachineTrigger', _bubbleMachine: '..' }], position=[4.6, 0]),
  kit.object('LeftStart', position=[-3.2, 0]),
  kit.object('RightStart', position=[3.2, 0]),
  kit.object('LeftFinish', position=[-6.5, 0.5]),
  kit.object('RightFinish', position=[6.5, 0.5]),
  bubble,
]);

// ---- Whale ----------------------------------------------------------------------------------------------------------

local spray = particles.system('Fountain', particles.stream(40) + {
  sprites: [art.sprite('whaleDrop')], shape: 'Circle', radius: 0.3, direction: 90, spread: 24,
  startLifetime: [0.7, 1.1], startSpeed: [9, 12], gravity: 1.2, startSize: [0.3, 0.5], spin: [-90, 90],
  sizeOverLife: [[0, 0.5], [0.2, 1], [1, 0.6]], colorOverLife: [[0, '#ffffff'], [0.8, '#ffffff'], [1, '#ffffff00']],
  sortingLayer: layer, sortingOrder: 6, emissionEnabled: false,
});

// The sky puts a thing at the plane's height: here that is the foot of the fountain, so that a plane flown level meets
// the spray and is lifted, while the whale swims below it.
local whale = kit.object('Whale', children=kit.object('Animal', [
  { type: 'Kivo.Planes.WhalePlane', _particle: 'Fountain', _topFountain: 'FountainTop', _jumpHeight: 4, _fountainPower: 0.03 },
  physics.circle(2.2, trigger=true),
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(1, [anim.squash('Art', 0.25), anim.turn('Art/whale/whaleTail', [[0, 0], [0.3, 25], [0.6, -15], [1, 0]])])
         + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['splash_big', 'spray', 'common/voice/whee']), [
  kit.object('Art', [idle.bob(0.3, 3.4), idle.sway(2, 5)], art.rig('whale', {
    whaleTail: { components: idle.sway(10, 2.2) },
    whaleFin: { components: idle.sway(12, 1.8) },
  }, order=0, sortingLayer=layer)),
  kit.object('Spout', layer='Sensor', components=[
    physics.box([3.4, 7], trigger=true),
    { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('..', 'PlaneEnter'), _onPlaneExit: kit.bind('..', 'PlaneExit') },
  ], position=[0.6, 5.4]),
  kit.object('FountainTop', position=[0.6, 6]),
  spray { position: [0.6, 2.3] },
], position=[0, -3.3], scale=[1.3, 1.3, 1]));

// ---- Thunder cloud --------------------------------------------------------------------------------------------------

local bolts(name, settings) = particles.system(name, particles.burst(6) + {
  sprites: [art.sprite('lightning')], shape: 'Circle', radius: 0.8, direction: 270, spread: 50,
  startLifetime: [0.25, 0.45], startSpeed: [2, 5], startSize: [0.8, 1.3], startRotation: [-20, 20],
  sizeOverLife: [[0, 0.6], [0.2, 1.1], [1, 0.4]], colorOverLife: [[0, '#ffffff'], [0.7, '#ffffff'], [1, '#ffffff00']],
} + settings);

local thunderCloud = kit.object('ThunderCloud', [
  physics.circle(2.3, trigger=true),
  { type: 'Kivo.Planes.ThunderCloudController', _lightningsFollow: 'Lightnings', _sound: '.', _particleSystem: 'Bolts' },
  sound.source(volume=0.85),
  sound.sound(clips=['zap', 'thunder', 'knock_glass', 'rain', 'whoosh_down', 'sparkle', 'thunder']),
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'OnPlaneTriggered') },
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(1, [anim.shiver('Art', 0.12, 8), anim.scale('Art', [[0, 1], [0.15, 1.15], [0.5, 0.95], [1, 1]])])
         + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlaySound', 1) + anim.event(0.02, 'PlayAllParticles', part='Bolts'),
  }),
], [
  kit.object('Art', [idle.bob(0.2, 3), idle.breathe(0.04, 2.2)], art.rig('thunderCloud', order=0, sortingLayer=layer)),
  bolts('Bolts', { sortingLayer: layer, sortingOrder: 4 }) { position: [0, -1.2], components+: [{ type: 'Kivo.Planes.PlayParticles', _particles: ['.'] }] },
  bolts('Lightnings', { sortingLayer: over, sortingOrder: 10, bursts: [{ count: 4 }, { time: 0.5, count: 4 }, { time: 1, count: 4 }, { time: 1.5, count: 4 }], duration: 2 }),
]);

// ---- Boost ring and teleport ----------------------------------------------------------------------------------------

local booster = kit.object('BoostRing', [
  physics.box([1.4, 4], trigger=true),
  { type: 'Kivo.Planes.Environment.AccelerateTarget', _accelerationValue: 30, _accelerattionTime: 2.5 },
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.7, [anim.scale('Art', [[0, 1], [0.2, 1.3], [0.55, 0.9], [1, 1]])]) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['boost', 'power_up']), kit.object('Art', [idle.sway(4, 2.6), idle.bob(0.15, 2)], [
  art.object('boosterRing', order=0, sortingLayer=layer, name='Ring'),
  art.object('boostArrows', order=1, sortingLayer=layer, name='Arrows', components=idle.pulse(0.15, 0.6)),
  particles.sparkle('Shine', { radius: 1.6, sortingLayer: layer, sortingOrder: 3 }),
]), scale=[1.4, 1.4, 1]);

local teleport = kit.object('Teleport', [
  physics.circle(1.8, trigger=true),
  { type: 'Kivo.Planes.Environment.Teleport', _to: 'Destination' },
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.8, [anim.spin('Art'), anim.scale('Art', [[0, 1], [0.3, 0.7], [1, 1]])]) + anim.on('Hit') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound') + anim.event(0.05, 'PlayAllParticles', part='Destination'),
  }),
] + voice(['magic', 'disappear']), [
  kit.object('Art', [idle.sway(6, 3), idle.bob(0.2, 2.4)], art.object('teleportHoop', order=0, sortingLayer=layer, name='Hoop')),
  kit.object('Destination', [{ type: 'Kivo.Planes.PlayParticles', _particles: ['Appear'] }], [
    art.object('teleportSpot', order=0, sortingLayer=layer, name='Spot', components=[idle.spin(6), idle.pulse(0.1, 1)]),
    particles.twinkle('Appear', { radius: 1.4, sortingLayer: over, sortingOrder: 12 }),
  ], position=[22, 10]),
]);

local originals = [portal, bubbleMachine, whale, thunderCloud, booster, teleport, (import 'jelly.libsonnet').monster]
                  + (import 'riders.libsonnet').originals + (import 'bots.libsonnet').areas;

{
  originals: originals,
  // Things are put a view's width plus 10 ahead of the plane; these, with 12 around each, meet each other and the
  // smaller things of the sky only far apart.
  objects: kit.object('SkyDevices', {
    type: 'Kivo.Planes.Environment.Spawning.Spawner',
    _camera: spawning.camera,
    _spawnContainer: '.',
    _awayDistance: 75,
    spawnInterval: 3,
    cameraYMin: 14,  // well clear of the runway and the roads that the plane lands on
    cameraYMax: 48,
    cameraZDepth: 10,
    _minSpawnRadius: 12,
    _minSpawnY: 16,
    _prefabs: [{ type: 'SINGLE_HIT', item: 'Originals/' + each.name, triggerName: '' } for each in originals],
  }, kit.object('Originals', children=originals, active=false)),
}
