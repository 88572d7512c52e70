// The small things of the sky, each on a cloud of its own: penguins on an iceberg slide, a chilli pepper, a dancing
// hamster and a ketchup one, a balloon, a sprout under a rain cloud, a sleepy cat, a pigeon, a gift box, an ice cream
// and a cat with a guitar. A spawner sends them ahead of a steered plane, between the other things.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/props.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local voice(clips, volume=0.85) = [sound.source(volume=volume), { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(clips) }];
local cloud(y=-0.6, scale=1) = art.object('propCloud', position=[0, y], order=-2, sortingLayer=layer, name='Cloud', scale=[scale, scale, 1], components=idle.bob(0.08, 3));

local penguin(i) = kit.object('Penguin' + i, [
  anim.animator({
    Idle: anim.loop(1.4 + 0.2 * i, [anim.sway('Art', 4), anim.sway('Art/penguin/penguinWing', 12)]),
    Hit: anim.once(0.6, [anim.wiggle('Art', 14), anim.turn('Art/penguin/penguinWing', [[0, 0], [0.3, 50], [1, 0]])]) + anim.on('Hit') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound'),
    FellDown: anim.once(0.8, [anim.squash('Art', 0.3)]) + anim.on('FellDown') + anim.next('Idle'),
  }),
] + voice(['common/animals/penguin', 'slide_down', 'common/voice/whee']), kit.object('Art', [], art.rig('penguin', order=i, sortingLayer=layer)),
  position=[-0.3 - 1.1 * i, 1.75], scale=[0.7, 0.7, 1]);

local penguinSlide = kit.object('PenguinSlide', [
  physics.circle(2.6, trigger=true),
  { type: 'Kivo.Planes.PenguinSlide.PenguinSlideJump', _penguins: ['Penguin0', 'Penguin1', 'Penguin2'], _startPosition: [-0.3, 1.75],
    _jumpHeight: 2.5, _jumpOffsetX: 5, _jumpOffsetY: -2.2, _jumpInvokeDelay: 0.5, _jumpDuration: 1.2, _hideOffsetY: 1.2, _hideDuration: 0.6 },
  { type: 'Kivo.Planes.Common.ObjectClick', _onClick: kit.bind('.', 'Tap') },
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: kit.bind('.', 'Tap') },
], [
  art.object('iceberg', order=-1, sortingLayer=layer, name='Iceberg'),
  art.object('slide', order=0, sortingLayer=layer, name='Slide'),
  kit.object('Penguins', children=kit.times(3, penguin)),
]);

local pepper = kit.object('Pepper', [
  physics.circle(1.1, trigger=true),
  { type: 'Kivo.Planes.Pepper.PepperReaction', delayTouching: 0.5, _eatParticleColor: [[0, '#ee4548'], [1, '#ff9f2e']] },
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.8, [anim.wiggle('Art', 18), anim.squash('Art', 0.3)]) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['munch', 'common/voice/yum']), [
  cloud(-1.2, 0.7),
  kit.object('Art', [idle.sway(8, 1.8), idle.bob(0.12, 2)], art.object('pepper', order=0, sortingLayer=layer)),
]);

local dancer = kit.object('DancingHamster', [
  physics.circle(4, trigger=true),
  { type: 'Kivo.Planes.HamsterKetchup.HamsterMexico', _soundDance: 'planes/world/air/rainbow_tune', _volumeDuration: 1.2 },
  sound.source(volume=0, loop=true),
  anim.animator({
    Idle: anim.loop(2, anim.sway('Art', 3)) + anim.on('Idle'),
    Dance: anim.loop(0.8, [anim.hop('Art', 0.3), anim.sway('Art', 10), anim.turn('Art/sombrero', anim.wave(14))]) + anim.on('Dance'),
  }),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTouch', _triggerName: 'Dance', delayTouching: 0.5 },
], [
  cloud(-0.9, 0.8),
  kit.object('Art', [], [
    art.rig('hamster', { hamsterEarL: { components: idle.sway(8, 1.2) }, hamsterEarR: { components: idle.sway(8, 1.2, phase=0.5) } }, order=0, sortingLayer=layer),
    art.object('sombrero', position=art.place('sombrero', 'hamster'), order=1, sortingLayer=layer),
  ]),
], scale=[0.9, 0.9, 1]);

local ketchup = kit.object('KetchupHamster', [
  physics.circle(1.3, trigger=true),
  { type: 'Kivo.Planes.HamsterKetchup.Ketchup', _hamsterAnimator: '.', _ketchupParticle: 'Squirt', delayTouching: 1 },
  anim.animator({
    Idle: anim.loop(2.2, anim.breathe('Art', 0.04)),
    Ketchup: anim.once(0.8, [anim.scale('Art/ketchupBottle', y=[[0, 1], [0.2, 0.7], [0.6, 1.1], [1, 1]]), anim.squash('Art/hamster', 0.2)])
             + anim.on('Ketchup') + anim.next('Idle') + anim.event(0.02, 'RandomSound'),
  }),
  // Never the same sound twice running, however fast the squirts come.
  sound.source(volume=0.85),
  { type: 'HamsterKetchupController', _audioSource: '.', _audioClips: sound.clips(['squirt'] + sound.takes('common/voice/giggle', 2) + ['common/voice/yum']) },
], [
  cloud(-0.9, 0.8),
  kit.object('Art', [], [
    art.rig('hamster', order=0, sortingLayer=layer),
    art.object('ketchupBottle', position=kit.add(art.place('ketchupBottle', 'hamster'), [-1.1, 0]), order=1, sortingLayer=layer),
  ]),
  particles.splash('Squirt', { startColor: particles.oneOf(['#ee4548', '#c22f3a']), sortingLayer: layer, sortingOrder: 4 }) { position: [0.3, 1.3] },
], scale=[0.9, 0.9, 1]);

local balloon = kit.object('Balloon', [
  physics.circle(1, trigger=true),
  { type: 'Kivo.Planes.BalloonAnimated' },
  anim.animator({
    Idle: anim.state(),
    Pop: anim.once(0.3, anim.vanish('Art')) + anim.on('_pop') + anim.next('Gone') + anim.event(0.02, 'PlayRandomSound') + anim.event(0.05, 'PlayAllParticles'),
    Gone: anim.once(3, anim.scale('Art', 0)) + anim.next('Back'),
    Back: anim.once(0.5, anim.pop('Art')) + anim.next('Idle'),
  }),
  { type: 'Kivo.Planes.PlayParticles', _particles: ['Confetti'] },
] + voice(['pop_balloon', 'common/voice/woohoo']), [
  kit.object('Art', [idle.bob(0.25, 2.4), idle.sway(6, 3)], art.object('balloonProp', order=0, sortingLayer=layer)),
  particles.confetti('Confetti', { sortingLayer: layer, sortingOrder: 5 }),
]);

local rainyPlant = kit.object('RainyPlant', [], [
  cloud(-1.4, 0.9),
  kit.object('Plant', [
    physics.box([1.6, 2.6], offset=[0, 0.6], trigger=true),
    { type: 'Kivo.Planes.GrowingPlants.Growing', _growthSpeed: 1.2, _resetState: 'Grow' },
    anim.animator({
      Grow: anim.blend('growth', [[0, anim.scale('Sprout', 0.25)], [1, anim.scale('Sprout', 1)]]),
    }, start='Grow', parameters={ growth: 0.0 }),
  ], [
    kit.object('Sprout', [idle.sway(5, 2.2)], art.object('plant', position=[0, 0.3], order=0, sortingLayer=layer)),
    art.object('pot', position=[0, -0.3], order=1, sortingLayer=layer, name='Pot'),
  ], position=[0, -0.6]),
  kit.object('RainCloud', [
    physics.circle(1.2, trigger=true),
    { type: 'Kivo.Planes.GrowingPlants.CloudDrag', _growthArea: 'GrowthArea', _rain: 'Rain' },
    { type: 'DragGesture', onDragStart: kit.bind('.', 'OnBeginDrag'), onDragEnd: kit.bind('.', 'OnEndDrag') },
    { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTouch', delayTouching: 0.3 },
    anim.animator({
      Idle: anim.state(),
      Hit: anim.once(0.6, anim.squash('Art', 0.25)) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
    }),
  ] + voice(['rain', 'drip']), [
    kit.object('Art', [idle.bob(0.15, 2.6)], art.object('rainCloud', order=2, sortingLayer=layer)),
    kit.object('GrowthArea', physics.box([1.6, 3.4], trigger=true) { enabled: false }, position=[0, -2]),
    particles.system('Rain', particles.stream(14) + {
      sprites: [art.sprite('rainDrop')], shape: 'Line', radius: 1, direction: 270, spread: 4, startLifetime: [0.5, 0.7],
      startSpeed: [5, 6], startSize: [0.15, 0.25], sortingLayer: layer, sortingOrder: 1, emissionEnabled: false,
    }) { position: [0, -0.5] },
  ], position=[0, 3.2]),
]);

local cat = kit.object('SleepyCat', [
  physics.circle(4, trigger=true),
  { type: 'Kivo.Planes.CatSleep.CatSleep', _catEyes: 'Art/cat/catEyesOpen', _heroAnimation: 'Happy' },
  { type: 'Kivo.Planes.RandomEnvironment', versions: ['Fluffy', 'Flat'] },
  anim.animator({
    Asleep: anim.loop(3, [anim.breathe('Art', 0.05), anim.hide('Art/cat/catEyesOpen'), anim.show('Art/cat/catEyesShut')]) + anim.on('Sleep', fade=0.2),
    Awake: anim.loop(2, [anim.show('Art/cat/catEyesOpen'), anim.hide('Art/cat/catEyesShut'), anim.sway('Art', 3)]) + anim.on('Wake', fade=0.1)
           + anim.event(0.02, 'PlayRandomSound'),
  }, start='Asleep'),
] + voice(['common/animals/cat', 'common/voice/yawn']), [
  art.object('propCloud', position=[0, -0.6], order=-2, sortingLayer=layer, name='Fluffy', components=idle.bob(0.08, 3)),
  art.object('propCloud', position=[0, -0.8], order=-2, sortingLayer=layer, name='Flat', scale=[1.2, 0.7, 1], components=idle.bob(0.06, 3.4)),
  kit.object('Art', [], art.rig('cat', {
    catEyesOpen: { components: { type: 'Common.EyesStaring.EyesStaring', _radiusOfMovement: 0.05, _eyeMovementSpeed: 6, _initLookTime: 0.3, enabled: false,
                                 _eyes: [{ eye: 'catSclera/catPupil', sclera: 'catSclera' }, { eye: 'catSclera2/catPupil2', sclera: 'catSclera2' }] } },
  }, order=0, sortingLayer=layer)),
]);

local pigeon = kit.object('Pigeon', [
  physics.circle(1.1, trigger=true),
  { type: 'Kivo.Planes.Pigeon.PigeonController' },
  { type: 'TapGesture', onTap: kit.bind('.', 'OnTap') },
  anim.animator({
    Idle: anim.loop(1.6, [anim.turn('Art/pigeon', anim.wave(4)), anim.sway('Art/pigeon/pigeonWing', 6)]),
    Tap: anim.once(1.2, [anim.hop('Art', 0.6), anim.repeat(4, anim.turn('Art/pigeon/pigeonWing', [[0, 0], [0.5, 40], [1, 0]]))]) + anim.on('Tap') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['common/animals/bird', 'flap']), [
  cloud(-1, 0.7),
  kit.object('Art', [], art.rig('pigeon', order=0, sortingLayer=layer)),
]);

local gift = kit.object('GiftToy', [
  physics.box([1.8, 1.8], offset=[0, 0.2], trigger=true),
  { type: 'Kivo.Planes.GiftToyOpen', _onGiftOpen: kit.bind('.', 'SetTrigger', true), _onShowGift: kit.bind('.', 'PlayAllParticles') },
  { type: 'Kivo.Planes.Animation.SetBoolTrigger', _animator: '.', _parameter: 'Open' },
  anim.animator({
    Closed: anim.loop(2, [anim.scale('Art/Toy', 0), anim.move('Art/Lid', y=0), anim.turn('Art/Lid', 0), anim.wiggle('Art/Box', 4)]),
    Open: anim.once(4, [
      anim.move('Art/Lid', y=[[0, 0], [0.1, 1.6], [0.9, 1.6], [1, 0]]), anim.turn('Art/Lid', [[0, 0], [0.1, 25], [0.9, 25], [1, 0]]),
      anim.scale('Art/Toy', [[0, 0], [0.12, 1.2], [0.18, 1], [0.88, 1], [1, 0]]),
    ]) + anim.on('Open') + anim.next('Closed') + anim.event(0.1, 'ShowGift') + anim.event(0.02, 'PlayRandomSound'),
  }, start='Closed'),
  { type: 'Kivo.Planes.PlayParticles', _particles: ['Confetti'] },
] + voice(['ta_da', 'common/voice/wow']), [
  cloud(-0.9, 0.8),
  kit.object('Art', [idle.bob(0.08, 2)], [
    art.object('giftToy', position=[0, 0.1], order=0, sortingLayer=layer, name='Toy'),
    art.object('giftBox', position=[0, -0.4], order=1, sortingLayer=layer, name='Box'),
    art.object('giftLid', position=[0, 0.2], order=2, sortingLayer=layer, name='Lid'),
  ]),
  particles.confetti('Confetti', { sortingLayer: layer, sortingOrder: 5 }) { position: [0, 0.6] },
]);

// A double ice cream that wobbles at a bump or a tap and splashes its sprinkles out behind the plane.
local sprinkles(name, direction, x) = particles.system(name, particles.burst(16) + {
  sprites: [art.sprite('sprinkle')], shape: 'Circle', radius: 0.3, direction: direction, spread: 50, startLifetime: [0.6, 1],
  startSpeed: [3, 6], gravity: 1.2, drag: 1, startSize: [0.2, 0.35], spin: [-360, 360],
  startColor: particles.oneOf(['#ffd23f', '#35b6e8', '#ff8fc0', '#4fbf6b', '#ffffff']), sortingLayer: layer, sortingOrder: 4,
}) { position: [x, 0.3] };
local iceCream = kit.object('IceCream', [
  physics.circle(1.2, trigger=true),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 },
  { type: 'Kivo.Planes.IceCream.IceCreamSplash', splashLeft: 'SplashLeft', splashRight: 'SplashRight' },
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.8, [anim.wiggle('Art', 14), anim.squash('Art', 0.25)]) + anim.on('Hit') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound') + anim.event(0.05, 'PlaySplashParticles'),
  }),
] + voice(['splat', 'common/voice/yum', 'slurp']), [
  cloud(-1.7, 0.75),
  kit.object('Art', [idle.sway(5, 2.2), idle.bob(0.1, 2.6)], art.object('iceCream', order=0, sortingLayer=layer)),
  sprinkles('SplashLeft', 150, -0.8),
  sprinkles('SplashRight', 30, 0.8),
]);

// A cat that strums a little guitar on its cloud. While the plane is near, the flight's music gives way to the cat's
// own tune; a tap or a bump makes it strum harder, with notes flying.
local bandCat = kit.object('BandCat', [
  physics.circle(1.4, offset=[0, 0.9], trigger=true),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.6 },
  anim.animator({
    Idle: anim.loop(2.4, [anim.sway('Art', 3), anim.turn('Art/Paw', anim.wave(8))]),
    Hit: anim.once(1.2, [anim.repeat(4, anim.turn('Art/Paw', [[0, 0], [0.5, -35], [1, 0]])), anim.hop('Art', 0.3)]) + anim.on('Hit') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound') + anim.event(0.05, 'PlayAllParticles'),
  }),
  { type: 'Kivo.Planes.PlayParticles', _particles: ['Notes'] },
] + voice(['note', 'common/animals/cat', 'common/voice/sing']), [
  cloud(-0.6, 0.9),
  kit.object('Art', [], [
    art.rig('bandCat', {
      bandCatTail: { components: idle.sway(14, 1.6) },
      bandCatHead: { components: idle.sway(5, 2.4) },
    }, order=0, sortingLayer=layer),
    art.object('ukulele', position=art.place('ukulele', 'bandCat'), order=1, sortingLayer=layer, name='Ukulele'),
    art.object('bandCatPaw', position=art.place('bandCatPaw', 'bandCat'), order=2, sortingLayer=layer, name='Paw'),
  ]),
  particles.system('Notes', particles.burst(6) + {
    sprites: [art.sprite('musicNote')], shape: 'Circle', radius: 0.4, direction: 70, spread: 50, startLifetime: [1, 1.6], startSpeed: [1.5, 3],
    gravity: -0.1, drag: 1, startSize: [0.35, 0.55], spin: [-40, 40], startColor: particles.oneOf(['#8a5cd6', '#ff8fc0', '#35b6e8']),
    colorOverLife: [[0, '#ffffff'], [0.7, '#ffffff'], [1, '#ffffff00']], sortingLayer: layer, sortingOrder: 5,
  }) { position: [0.6, 1.2] },
  // Fingers pass through the wide circle in which the cat's tune plays.
  kit.object('Tune', [
    physics.circle(5, trigger=true),
    { type: 'Kivo.Planes.CheshireCat.CheshireCatMusic' },
    { type: 'Planes.Audio.ExternalMusic', _clips: ['planes/world/air/cat_tune'] },
  ], layer='Sensor'),
]);

// The plane knocks the blocks off their floe into the pond below, where they splash and sink; the pond is drawn over
// them as they go. The spawner stands them up again for the next visit.
local block(name, id, position) = kit.object(name, [
  physics.body(0.25, { gravityScale: 1 }),
  physics.box([0.96, 0.96]),
  { type: 'Kivo.Planes.IceFortress.IceFortressPart', soundHittingWater: sound.clips(['splash']), _immersionDistance: 1.6, _immersionDuration: 1.5 },
], [
  art.object(id, order=0, sortingLayer=layer, name='Ice'),
  // Its emission is switched on for a fifth of a second as it hits the water.
  particles.system('Splash', particles.stream(60) + {
    sprites: particles.pictures(['drop']), shape: 'Line', radius: 0.4, spread: 70, startLifetime: [0.5, 0.8], startSpeed: [3, 6], gravity: 1.4,
    startSize: [0.2, 0.4], startColor: particles.oneOf(['#8fdcf5', '#ffffff']), sortingLayer: layer, sortingOrder: 12, emissionEnabled: false,
  }),
], position=position);
local fortress = kit.object('IceFortress', [], [
  art.object('skyPond', position=[0, -4.2], order=10, sortingLayer=layer, name='Pond', components=idle.bob(0.05, 3)),
  kit.object('Water', [physics.box([11, 0.6], trigger=true)], tag='Water', position=[0, -4.7]),
  kit.object('Floe', [physics.box([6.4, 0.4], offset=[0, -0.05])], art.object('iceFloe', order=-1, sortingLayer=layer), position=[0, -0.25]),
  block('Block0', 'iceBlock', [-1, 0.5]), block('Block1', 'iceBlock', [0, 0.5]), block('Block2', 'iceBlock', [1, 0.5]),
  block('Block3', 'iceBlock', [-0.5, 1.5]), block('Block4', 'iceBlock', [0.5, 1.5]), block('Tower', 'iceTower', [0, 2.5]),
]);

// Drawn small, and shown at a size that the plane does not hide.
local originals = [each { scale: [1.6, 1.6, 1] } for each in [penguinSlide, pepper, dancer, ketchup, balloon, rainyPlant, cat, pigeon, gift, iceCream, bandCat]];

{
  objects: kit.object('SkyProps', {
    type: 'Kivo.Planes.Environment.Spawning.Spawner',
    _camera: spawning.camera,
    _spawnContainer: '.',
    _awayDistance: 70,
    spawnInterval: 2.5,
    cameraYMin: 4,
    cameraYMax: 46,
    cameraZDepth: 10,
    _minSpawnRadius: 10,
    _minSpawnY: 6,
    _prefabs: [{ type: 'SINGLE_HIT', item: 'Originals/' + each.name, triggerName: '' } for each in originals]
              + [{ type: 'PHYSICS', item: 'Originals/IceFortress', backStateDelay: -1 }],
  }, kit.object('Originals', children=originals + [fortress], active=false)),
}
