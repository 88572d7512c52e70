// The sea's life along every route: between each two pieces of the floor one encounter, in this order, and fish,
// buoys, birds and toys on the way. Nothing here stands where an island opens: each encounter keeps within 16 units of
// the half-way point between two pieces.
local layout = import 'layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local between = import 'between.libsonnet';
local looks = import 'looks.libsonnet';
local night = import 'night.libsonnet';

local art = kit.sheet(import 'life.sheet');
local food = kit.sheet(import 'boats/cargo/food.sheet');
local diorama = import 'lib/diorama.libsonnet';
local water = layout.waterLine;
local first = 20 + 55 / 2;
local halfway(i) = first + 55 * i;
local zone = 9;  // the depth of every trigger, behind all that a finger may tap
local behind = -14;  // behind the boat
local before = 4;  // in front of the boat, behind the front water
local below = 10;  // under the water
local cargo(kind) = '@boats/cargo/' + kind;

local tapToPlay(sound_) = [
  physics.box([2.4, 2.4], [0, 0.8], trigger=true),
  sound.sound(sound_),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'PlaySound') + kit.bind('.:Animator', 'SetTrigger', 'Tap') },
];

// ---- The whale -----------------------------------------------------------------------------------------------------

// It lies with its back out of the water. A slow boat is drawn to its middle for a second, and then it spouts and the
// water lifts the boat.
local whale(x) = kit.object('Whale', position=[x, water + 0.15], components=[
  anim.animator({
    Idle: anim.loop(4, [anim.breathe('Picture', 0.025), anim.sway('whale_tail', 9), anim.blink('whale_eye', 0.7)]),
    Spout: anim.once(2.6, [
      anim.show('whale_spout', [[0, true], [0.92, false]]),
      anim.scale('whale_spout', [[0, 0.2], [0.15, 1.15], [0.3, 0.95], [0.8, 1.05], [0.92, 0.3]]),
      anim.squash('Picture', 0.06),
      anim.sway('whale_tail', 20, 2),
      anim.show('Lift', [[0, false], [0.1, true], [0.55, false]]),
    ]) + anim.on('Spout', fade=0.05) + anim.event(0.08, 'Play', part='Spray') + anim.event(0.08, 'PlaySound', part='Lift') + anim.next('Idle'),
    Tapped: anim.once(0.9, [anim.squash('Picture', 0.1), anim.sway('whale_tail', 24, 2), anim.blink('whale_eye', 0.4, 0.2)])
            + anim.on('Tap', fade=0.05) + anim.next('Idle'),
  }),
  tapToPlay(sound.animal('whale')),
], children=[
  kit.object('Picture', children=art.rig('whale', order=behind, overrides={
    whale_tail: { order: behind - 1 },
    whale_eye: { order: behind + 1 },
    whale_spout: { order: behind + 2, active: false },
  })),
  particles.splash('Spray', { startSpeed: [6, 10], spread: 40, sortingOrder: before }) { position: [-0.4, 1.8] },
  kit.object('Catch', position=[0, 0, zone], components=[
    physics.boxAround([-4, -3, 7, 6], trigger=true),
    { type: 'WhaleBoat', _onCatch: kit.bind('..:Animator', 'SetTrigger', 'Spout') },
  ]),
  kit.object('Lift', position=[-0.4, 0, zone], active=false, components=[
    physics.boxAround([-1.4, -2, 2.8, 5.5], trigger=true),
    { type: 'Game.Games.Boats.WhaleBoatForce', _additionalForceMultiplier: 1.35 },
    sound.sound('splash_big', volume=0.4),
  ], children=kit.object('Roar', [
    sound.source('water', volume=1, loop=true, play=true, range=20),
    { type: 'ReduceVolumeOverDistance', _source: '.', _minVolume: 0.2, _maxVolume: 0.6, _topPoint: 5 },
  ])),
]);

// ---- The hedgehog --------------------------------------------------------------------------------------------------

// In a tub, facing the boat that comes from the left: it puffs bubbles through its pipe that blow the boat up and back,
// then rests five seconds, so that a boat that keeps going always gets by.
local hedgehog(x) = kit.object('Hedgehog', position=[x, water], components={ type: 'BathBoat', _particle: 'Tub/Foam' }, children=[
  kit.object('Tub', [anim.idle.bob(0.08, 2.2), anim.idle.sway(2.5, 3.1)], [
    art.object('hedgehog_tub', [0, 0.1], behind + 1),
    art.object('hedgehog', [0, 0.8], behind, components=tapToPlay('squeak') + [
      anim.animator({
        Idle: anim.loop(3, [anim.breathe('.', 0.04), anim.blink('.', 0.6)]) + anim.to('Blow', 'bubbleflow == true'),
        Blow: anim.loop(0.5, [anim.scale('.', x=[1, 1.1, 1], y=[1, 0.94, 1])]) + anim.to('Idle', 'bubbleflow == false'),
        Tapped: anim.once(0.6, anim.hop('.', 0.3)) + anim.on('Tap', fade=0.05) + anim.next('Idle'),
      }, parameters={ bubbleflow: false }) { keepState: true },
    ]),
    art.object('hedgehog_pipe', [-0.1, 1.3], behind + 2, components=anim.idle.sway(4, 1.4)),
    particles.system('Foam', particles.stream(4) + {
      sprites: ['common/particles#puff'], shape: 'Line', radius: 1.3, direction: 90, spread: 30, startLifetime: [0.8, 1.4],
      startSpeed: [0.3, 0.7], startSize: [0.3, 0.6], startColor: '#ffffff', sizeOverLife: [[0, 0.4], [0.5, 1], [1, 0]], sortingOrder: behind + 2,
    }) { position: [0, 0.55] },
    particles.system('Bubbles', particles.stream(14) + {
      emissionEnabled: false, sprites: ['boats/sea/life#soap_bubble'], radius: 0.3, direction: 175, spread: 25, startLifetime: [1.2, 2],
      startSpeed: [4, 7], drag: 1.2, velocityY: 0.6, wobble: 0.12, startSize: [0.4, 0.9], sortingOrder: before,
      sizeOverLife: [[0, 0.3], [0.2, 1], [1, 1.1]], colorOverLife: [[0, '#ffffff'], [0.85, '#ffffff'], [1, '#ffffff00']],
    }) { position: [-2, 1.5] },
  ]),
  kit.object('Bubbling', layer='Sensor', position=[-4, 0, zone], components=[
    physics.box([14, 14], [0, 2], trigger=true),
    sound.source('bubbles', volume=0, loop=true, range=25),
    { type: 'OnTriggerSoundController', _source: '.', _duration: 1.2 },
  ]),
  kit.object('Blow', position=[-1.75, 0, zone], components=[
    physics.box([3.5, 12], [0, 2], trigger=true),
    { type: 'CollisionHedgehog', _value: [-5, 16], hedgehogAnimator: 'Tub/hedgehog:Animator', particles: ['Tub/Bubbles'] },
  ]),
]);

// ---- The cake ------------------------------------------------------------------------------------------------------

local cake(x) = kit.object('Cake', position=[x, water + 0.1], layer='Sensor', components=[
  physics.box([3, 7], [0, 2.4], trigger=true),  // as high as the hero's mouth
  {
    type: 'CakeSplash',
    splashLeft: 'SplashLeft',
    splashRight: 'SplashRight',
    cakeSound: sound.clip('splat'),
    _splashVol: 0.6,
  },
  { type: 'CakeOnCollisionPosition' },  // should an island ever stand on it
  anim.animator({
    Idle: anim.loop(2.6, [anim.bob('.', 0.06), anim.breathe('cake_body', 0.02)]),
    Tort: anim.once(1, [anim.squash('cake_body', 0.3), anim.turn('cake_body', [0, -8, 6, 0])]) + anim.next('Idle'),
  }),
], children=[
  art.rig('cake', order=before),
  particles.splash('SplashRight', { direction: 60, startColor: [[0, '#ffffff'], [1, '#ffb8d2']], sortingOrder: before + 1 }) { position: [0.8, 1.6] },
  particles.splash('SplashLeft', { direction: 120, startColor: [[0, '#ffffff'], [1, '#ffb8d2']], sortingOrder: before + 1 }) { position: [-0.8, 1.6] },
]);

// ---- The catapult palm ---------------------------------------------------------------------------------------------

// A palm leans out from its islet, with a vine down to a ring on the water. A boat that sails into the ring is tied to
// it; pulled back and let go, or simply left, it is flung on, the harder the further it was pulled.
local catapult(x) = kit.object('Catapult', position=[x, water], children=[
  art.object('catapult_islet', [3.2, -0.2], behind - 2),
  kit.object('Palm', position=[4.6, -0.1], components=anim.idle.sway(1.2, 4.2), children=[
    art.object('catapult_trunk', [0, 0], behind - 1),
    art.object('catapult_crown', [1.2, 5.5], behind, components={ type: 'CatapultPalmLookAt', _target: 'Palm' }),
    particles.leaves('Leaves', { sortingOrder: before }) { position: [1.2, 5.5] },
  ]),
  // The fork that the ring is pulled back from, towards the palm: a boat left alone in the ring flies on ahead.
  kit.object('Fork', position=[2.5, 0.25]),
  kit.object('Anchor', position=[0, 0.25], children=[
    kit.object('Ring', components=[
      physics.body(0.6, { gravityScale: 0, linearDrag: 5, freezeRotation: true }),
      physics.circle(0.4, trigger=true),
      physics.spring(null, 2.5, 0.4, { anchor: [0, 0], autoDistance: false, distance: 0, connectedAnchor: [x, water + 0.25] }),
      physics.fixed(null, { enabled: false }),
      art.renderer('catapult_ring', before + 1),
      anim.idle.sway(6, 2),
    ]),
  ]),
  kit.object('Vine', [render.line([], 0.14, '#4f9f4a', behind + 1), { type: 'CatapultVine', _from: 'Palm/catapult_crown', _to: 'Anchor/Ring' }]),
  kit.object('Catch', position=[0, 0, zone], components=[
    physics.box([2, 4], [0, 0.5], trigger=true),
    sound.source(),
    sound.sound(clips=['boing_big', 'stretch'], source='.'),
    {
      type: 'CatapultPalmController',
      _topPointGameObject: 'Anchor/Ring',
      _point4Transform: 'Fork',
      _boatRotationSpeed: 2,
      _wideRect: [-4, -1.5, 8, 3],
      _stretchSoundRect: [-0.5, -2, 1, 4],
      _leavesParticleSystem: 'Palm/Leaves',
      _tieFixedJointDelay: 0.6,
      _resetCatapultPalmDelay: 1.5,  // long enough for a flung boat to be well clear
      _minBoatForceSpeed: 10,
      _maxBoatForceSpeed: 36,
      _stretchEvent: kit.bind('.', 'PlayStretchingSound'),
    },
  ]),
]);

// A palm that bends like a bow: the child drags the boat into it from either side, the palm bends with the boat, and
// once let go it flings the boat back out and up.
local bender(x) = kit.object('Bender', position=[x, water], children=[
  art.object('catapult_islet', [0.2, -0.2], behind - 2, scale=[-0.8, 0.8]),
  kit.object('Foot', position=[0, -0.1], components=anim.animator({
    Idle: anim.blend('Bend', [[0, anim.turn('catapult_trunk', 28)], [0.5, anim.turn('catapult_trunk', 0)], [1, anim.turn('catapult_trunk', -28)]]),
  }, parameters={ Bend: 0.5, Draw: false }), children=[
    art.object('catapult_trunk', [0, 0], behind - 1, children=[
      art.object('catapult_crown', [1.2, 5.5], behind, components=anim.idle.sway(4, 2.8)),
    ]),
  ]),
  particles.leaves('Leaves', { sortingOrder: before }) { position: [1, 5] },
  kit.object('Catch', position=[0, 0, zone], components=[
    physics.box([7, 8], [0, 2], trigger=true),
    sound.sound(clips=['boing_big']),
    { type: 'Catapult', anim: 'Foot:Animator', root: 'Foot', _particleSystem: 'Leaves' },
  ]),
]);

// ---- The whirlwinds ------------------------------------------------------------------------------------------------

// Pops a loose thing out as the ride begins, and another when the boat comes near, for a whirlwind beside it to take.
local feeder(kinds) = kit.object('Feeder', position=[-0.6, 0.4], components=[
  { type: 'GiftToyOpen', _prefabs: [cargo(kind) for kind in kinds], __giftShootForce: 220 },
  { type: 'Game.Reusable.DelayEvent', _delay: 1, _onStart: kit.bind('.', 'ShowGift') },
], children=kit.object('Near', position=[-14, 0, zone], components=[
  physics.box([2, 30], trigger=true),
  { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'ShowGift') },
]));

// A water spout that swallows what floats into it; a finger on it pulls the last thing back out.
local spout(x) = kit.object('Spout', position=[x, water], components=[
  physics.box([2.6, 6], [0, 2], trigger=true),
  { type: 'ObjectDragPhysicsDisabler' },
  anim.player(1.2, [anim.scale('Picture', x=[1, 1.06, 1]), anim.turn('whirl_bands', [0, 3, -3, 0])]),
], children=[
  kit.object('Picture', components=anim.idle.sway(2, 1.7), children=art.rig('whirlwind', order=before)),
  feeder(['duck', 'ball']),
  kit.object('Howl', [
    sound.source('wind', volume=0.2, loop=true, play=true, range=30),
    { type: 'AddVolumeOverDistance', source: '.', maxVolumePosition: '..', startVolume: 0.1, maxVolume: 0.5, volumeMultiplier: 3 },
    { type: 'Game.Reusable.DelayEvent', _delay: 0.5, _onStart: kit.bind('.', 'SetTargetIsNull', true) },
  ]),
  particles.system('Mist', particles.stream(10) + {
    sprites: ['common/particles#puff'], shape: 'Line', radius: 1.2, direction: 90, spread: 40, startLifetime: [0.6, 1],
    startSpeed: [1, 2.2], startSize: [0.4, 0.8], startColor: '#ffffffaa', sizeOverLife: [[0, 0.4], [1, 1.2]],
    colorOverLife: [[0, '#ffffff'], [1, '#ffffff00']], sortingOrder: before + 1,
  }),
]);

// A whirlpool that pulls what floats down to the sand, and once it holds many, lets the oldest melt away.
local whirlpool(x) = kit.object('Whirlpool', position=[x, water], children=[
  kit.object('Picture', position=[0, 0.1], components=anim.idle.pulse(0.05, 1.3), children=art.object('whirlpool', [0, 0], before)),
  feeder(['apple', 'lifebuoy']),
  particles.bubbles('Down', { rateOverTime: 6, direction: -90, spread: 20, startSpeed: [1.2, 2], sortingOrder: below }) {
    position: [0, -1],
    layer: 'Sensor',
    components+: [
      physics.box([10, 12], [0, 2], trigger=true),
      sound.sound('bubble', volume=0.12),
      { type: 'ParticlesOnCollisionSound' },
    ],
  },
  kit.object('Gurgle', [
    sound.source('underwater', volume=0.2, loop=true, play=true, range=18),
    { type: 'AddPitchOverDistance', source: '.', maxSoundPosition: '..', startPitch: 0.6, maxPitch: 1, pitchMultiplier: 3, horizontalDistance: false },
  ]),
  kit.object('Pull', position=[0, 0, zone], components=[
    physics.box([5, 7], [0, -3], trigger=true),
    { type: 'ObjectsDown', _bottomPoint: 'Bottom' },
  ], children=kit.object('Bottom', position=[0, layout.sand - water + 0.6])),
]);

// ---- Toys and presents ---------------------------------------------------------------------------------------------

local toy(name, id, mass, squeak) = kit.object(name, layer='Toys', components=[
  physics.body(mass, { linearDrag: 1.5, angularDrag: 3 }),
  physics.polygon(),
  art.renderer(id, before),
  sound.sound(squeak, volume=0.8),
  { type: 'RubberToy' },
  { type: 'Game.Games.Boats.RubberToyDrag' },
  anim.idle.sway(4, 2.4),
], scale=0.8);

// Toys in a little current that keeps pushing the first of them ahead.
local toys(x) = kit.object('Toys', position=[x, water + 0.4], children=[
  toy('Frog', 'toy_frog', 0.6, 'squeak') { position: [-2, 0] },
  toy('Sub', 'toy_sub', 2.4, 'horn_bulb') { position: [2, -0.3] },
  kit.object('Push', position=[0, 0, zone], components=[
    physics.box([10, 4], [0, 0], trigger=true),
    { type: 'ToyForce', _value: [1.2, 0.4], _valueForSubmarines: [2.4, 0.6], _layerIndexOfRubberToys: 13 },
  ]),
]);

// A present on the water: a tap lifts it, it sparkles, and a gift grows out of it and falls free.
local gift(x) = kit.object('Gift', position=[x, water + 0.2], components=[
  physics.kinematic(),
  anim.idle.bob(0.1, 2),
  anim.idle.sway(3, 2.6),
], children=[
  art.object('gift', [0, 0], before),
  kit.object('Opener', components=[
    physics.box([2.8, 3], [0, 1.3], trigger=true),
    { type: 'GiftBoxOpen', _prefabs: [cargo(kind) for kind in ['duck', 'ball', 'apple', 'lifebuoy']], _particles: 'Sparkle', _move_Ease: 'OutBack' },
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'OpenGiftBox') + kit.bind('.', 'PlaySound') },
    sound.sound('ta_da', volume=0.7),
  ], children=particles.sparkle('Sparkle', { sortingOrder: before + 1 }) { position: [0, 1], active: false }),
]);

// ---- The water ramp ------------------------------------------------------------------------------------------------

// A boat that comes up it from the left is pushed along its slope and thrown ahead; one that the child holds, or that
// comes the other way, just passes.
local ramp(x) = kit.object('Ramp', position=[x, water], children=[
  art.object('ramp', [0, 0.1], behind + 3, components=anim.idle.bob(0.05, 2.4)),
  kit.object('Slope', position=[0, 0, 1], components=[
    physics.polygon([[-3.2, 0.2], [2.6, 2.7], [3.2, 2.7], [3.2, -0.4], [-3.2, -0.4]], fields={ friction: 0 }),
  ]),
  kit.object('Entry', position=[-4, 0, zone], components=[physics.box([3, 6], [0, 1], trigger=true), { type: 'Game.Games.Boats.TramplineEffectorActivator' }]),
  kit.object('Lip', position=[4, 0, zone], components=[physics.box([1.6, 8], [0, 3], trigger=true), { type: 'Game.Games.Boats.TramplineEffectorDisabler' }]),
  kit.object('Controller', position=[0, 0, zone], components=[
    physics.box([8, 8], [0, 2], trigger=true),
    {
      type: 'Game.Games.Boats.TramplineEffectorController',
      tramplineEffector: 'Push',
      effectorActivator: 'Entry',
      effectorDisabler: 'Lip',
      accelerationSound: sound.clip('whoosh_up'),
    },
    { type: 'Game.Games.Boats.TramplineForceField', forwardForceMultiplyer: 22 },
  ]),
  kit.object('Push', position=[0, 0, zone], active=false, components=[
    physics.box([7, 7], [0, 2], trigger=true),
    { type: 'Game.Games.Boats.BoatForce', _value: [14, 10], _valueForSubmarines: [14, 10] },
  ]),
  particles.splash('Splash', { direction: 90, sortingOrder: before }) { position: [3.4, 2.4] },
  kit.object('Top', position=[3.2, 0, zone], components=[
    physics.box([1, 8], [0, 3], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatExit: kit.bind('Splash', 'Play') },
  ]),
]);

// ---- Buoys and birds -----------------------------------------------------------------------------------------------

local buoy(name, x) = kit.object(name, position=[x, water + 0.1], components=[
  physics.box([2, 3], [0, 0.8], trigger=true),
  sound.sound('bell_ship', volume=0.6),
  { type: 'BuoySound' },
], children=[
  kit.object('Float', [anim.idle.bob(0.1, 2.1), anim.idle.sway(5, 2.9)], art.rig('buoy', order=before, overrides={ Bell: { components: anim.idle.sway(8, 1.3) } })),
]);

local gullAnimator = anim.animator({
  Idle: anim.loop(2.2, [anim.bob('gull', 0.06), anim.scale('gull_wing', y=[1, 0.8, 1])]) + anim.to('Fly', 'IsBoatDetected == false'),
  Fly: anim.loop(0.5, [anim.scale('gull_wing', y=[1, -0.7, 1])]) + anim.to('Idle', 'IsBoatDetected == true'),
}, parameters={ IsBoatDetected: false }) + { keepState: true };
// A gull that waits high over the sea, comes down to perch on a buoy as the boat comes near, and flies off when tapped.
// Its own box is where it looks for the boat, down on the water well before the buoy, so that it lands as the boat
// passes; once it has seen the boat it looks no more.
local buoyBird = kit.object('BuoyBird', layer='Sensor', components=[
  physics.box([4, 24], [-45, -8], trigger=true),
  gullAnimator,
  {
    type: 'BirdSit',
    _birdArriveSound: sound.animal('seagull'),
    _birdFlyAwaySound: sound.clip('flap'),
    _xOffset: 10,
  },
  { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('.', 'FlyToBuoy') + kit.bind('.', 'BirdArrivesPlaySound') + kit.setEnabled('.:BoxCollider', false) },
], children=[
  diorama.gull(0, 0.3, 1.1),
  kit.object('Body', [
    physics.box([1.6, 1.4], [0, 0.5], trigger=true),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..', 'BirdClick') },
  ]),
]);
// A gull that swims on the water until tapped.
local waterGull = kit.object('WaterGull', components=[
  physics.box([1.6, 1.4], [0, 0.5], trigger=true),
  anim.animator({
    Idle: anim.loop(2.4, [anim.bob('gull', 0.05), anim.sway('gull', 4)]) + anim.to('Fly', 'IsBoatDetected == true'),
    Fly: anim.loop(0.5, [anim.scale('gull_wing', y=[1, -0.7, 1])]) + anim.to('Idle', 'IsBoatDetected == false'),
  }, parameters={ IsBoatDetected: false }) + { keepState: true },
  {
    type: 'GullOnWaterController',
    _birdArriveSound: sound.animal('seagull'),
    _birdFlyAwaySound: sound.clip('flap'),
    _bubblesPS: 'Ripples',
    _xOffset: 12,
  },
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'BirdClick') },
], children=[
  diorama.gull(0, 0.25, 1),
  particles.splash('Ripples', { sortingOrder: before + 1, startSpeed: [2, 4] }) { position: [0, 0] },
]);

// ---- Fish ----------------------------------------------------------------------------------------------------------

local fishRig(id, n) = kit.object('Fish' + n, [
  anim.animator({
    Swim: anim.loop(0.8, [anim.sway(id + '_tail', 22), anim.bob('.', 0.08)]),
    TurnLeft: anim.once(0.4, anim.scale('.', x=[[0, 1], [1, -1]])) + anim.on('TurnLeft', fade=0) + anim.next('Left'),
    Left: anim.loop(0.8, [anim.sway(id + '_tail', 22), anim.scale('.', x=-1)]),
    TurnRight: anim.once(0.4, anim.scale('.', x=[[0, -1], [1, 1]])) + anim.on('TurnRight', fade=0) + anim.next('Swim'),
  }, start='Swim'),
], art.rig(id, order=below));

// A shoal under the water that swims in below a boat that passes over it, follows it for thirty units and goes home.
local shoal(x) = kit.object('Shoal', position=[x, water - 4], components=[
  physics.box([6, 14], [0, 4], trigger=true),
  { type: 'Fishes', _fish: ['Fish0:Animator', 'Fish1:Animator', 'Fish2:Animator', 'Fish3:Animator'], _offsetX: -2.5, _offsetY: -3.2 },
], children=[
  fishRig('fish', 0) { position: [-0.9, 0.2], scale: 0.9 },
  fishRig('fish', 1) { position: [0.6, 0.7], scale: 0.75 },
  fishRig('fish_blue', 2) { position: [0.3, -0.6], scale: 0.7 },
  fishRig('fish', 3) { position: [-1.8, -0.5], scale: 0.65 },
  particles.bubbles('Breath', { rateOverTime: 1.5, startSpeed: [0.8, 1.2], sortingOrder: below }) {
    position: [1.2, 0.6],
    layer: 'Sensor',
    components+: [
      physics.box([6, 14], [0, 4], trigger=true),
      sound.source(),
      { type: 'ParticlesSoundOnBirthDeath', _birthSoundClips: sound.clips(['bubble', 'bubble_2']), _volumeBirth: 0.25 },
    ],
  },
]);

// A fish that swims slowly along, answers a tap with a wiggle and then darts away, to come back later.
local loner(name, x, depth, id) = kit.object(name, position=[x, water - depth], components=[
  anim.animator({
    Idle: anim.loop(0.9, [anim.sway(id + '_tail', 18)]),
    Tapped: anim.once(0.7, [anim.squash(id, 0.2), anim.sway(id + '_tail', 30, 2)]) + anim.on('Tap', fade=0.05) + anim.event(0.95, 'SailAway') + anim.next('Idle'),
  }, parameters={ FishRandomInteger: 0 }),
  { type: 'FishRandomAnimation', fish: 'Body', maxRange: 4, delta: 1, sailAwaySound: sound.clip('whoosh_short') },
  sound.sound('plop', volume=0.7),
  { type: 'Game.Reusable.ObjectView', width: 6 },
], children=kit.object('Body', components=[
  physics.box([2.2, 1.6], trigger=true),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..', 'FishRandomNumberGenerator') + kit.bind('..', 'PlaySound') },
], children=art.rig(id, order=below)));

// A turtle that swims out while the boat is far and is home again once the boat has gone by.
local turtle(x) = kit.object('TurtleHome', position=[x, water - 2.5], children=kit.object('Turtle', components=[
  { type: 'SwimmingObjects', _isPosition: true, _distancePosition: 15 },
  { type: 'Game.Reusable.InfinityMoving', xSpeed: -0.8 },
  anim.player(2.2, [anim.sway('turtle_flipper', 25), anim.bob('turtle', 0.15)]),
], children=[
  art.rig('turtle', order=below),
  kit.object('Call', position=[0, 0, zone], components=[
    physics.box([30, 20], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'CallIn'), _onBoatExit: kit.bind('..', 'CallOut') },
  ]),
]));

// A flock of five that flies in to its island's place when the boat comes by, chirping, and on past it.
local flockTemplate = kit.object('Flock', [
  { type: 'IslandBirdMove', movementSpeed: 9, _hideDuration: 5, Animators: ['Bird' + i + ':Animator' for i in std.range(0, 4)] },
  { type: 'IslandSound', clips: [sound.animal('bird'), sound.animal('bird_2'), sound.animal('birdsong')], soundVolume: 0.45 },
], [
  kit.object('Bird' + i, position=[-1.2 * i, 0.5 * std.abs(i - 2)], scale=0.5, components=
    anim.player(0.6, [anim.scale('flock_wing', y=[1, -0.8, 1]), anim.bob('flock_bird', 0.1)]) + { enabled: false },
    children=art.rig('flock_bird', order=layout.scenery + 1))
  for i in std.range(0, 4)
] + [
  kit.object('Call', layer='Sensor', position=[28, -5.5, zone], components=[
    physics.box([2, 30], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'Fly') + kit.bind('..', 'PlayRandomSound') },
  ]),
]);
local flock(x) = kit.object('FlockPlace', { type: 'IslandBird', _prefabs: ['@boats/sea/flock'] }, position=[x - 20, 5.5]);

// ---- Small things that answer the boat -----------------------------------------------------------------------------

// A seal that bobs up from behind its rock while the boat is near, and turns to the side it came from and went to.
local peeker(x) = kit.object('Peeker', layer='Sensor', position=[x, water], components=[
  physics.box([26, 20], [0, 2], trigger=true),
  { type: 'Hamster' },
  anim.animator({
    Hidden: anim.loop(2, anim.move('seal', y=-1.9)) + anim.to('Up', 'isShow == true'),
    Up: anim.once(0.5, anim.move('seal', y=[[0, -1.9], [0.7, 0.15], [1, 0]])) + anim.next('Shown'),
    Shown: anim.loop(2.4, [anim.breathe('seal', 0.04), anim.blink('seal')]) + anim.to('Down', 'isShow == false'),
    Down: anim.once(0.4, anim.move('seal', y=[[0, 0], [1, -1.9]])) + anim.next('Hidden'),
  }, start='Hidden', parameters={ isShow: false }, layers=[anim.layer('Look', {
    Right: anim.loop(1, anim.flip('seal', 0)) + anim.on('LookRight', fade=0),
    Left: anim.loop(1, anim.flip('seal', 180)) + anim.on('LookLeft', fade=0),
  }, start='Right')]),
], children=[
  art.object('seal', [0.3, 0.35], behind - 1, scale=0.9),
  art.object('seal_rock', [0, -0.1], behind, components=anim.idle.bob(0.03, 3)),
  kit.object('Sides', position=[0, 0, zone], components=[
    physics.box([2, 30], trigger=true),
    {
      type: 'Game.Games.Boats.OnBoatDetectedFromSides',
      _leftSideEnter: kit.bind('..:Animator', 'SetTrigger', 'LookLeft'),
      _rightSideEnter: kit.bind('..:Animator', 'SetTrigger', 'LookRight'),
      _leftSideExit: kit.bind('..:Animator', 'SetTrigger', 'LookLeft'),
      _rightSideExit: kit.bind('..:Animator', 'SetTrigger', 'LookRight'),
    },
  ]),
]);

// A clam on the sea floor that opens on its pearl for a boat that passes over it.
local clam(x) = kit.object('Clam', position=[x, layout.sand + 0.3], components=[
  { type: 'PearlController', _transformPearlInnerPart: 'pearl' },
  anim.animator({
    Idle: anim.loop(3, [anim.turn('clam_top', [0, -4, 0]), anim.breathe('clam_bottom', 0.02)]),
    Open: anim.once(2.4, [anim.turn('clam_top', [[0, 0], [0.2, -40], [0.8, -40], [1, 0]]), anim.pulse('pearl', 0.15, 3)])
          + anim.on('open', fade=0.05) + anim.next('Idle'),
    Pearl_IdleOpened: anim.loop(2, anim.turn('clam_top', -40)),
  }),
], children=[
  art.rig('clam', order=below - 2, overrides={ clam_top: { order: below - 1 }, pearl: { order: below - 3 } }) { scale: 0.8 },
  kit.object('Over', layer='Sensor', position=[0, water - layout.sand, zone], components=[
    physics.box([3, 12], [0, 2], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'KeepShellOpen') },
  ]),
]);

// A seahorse that twirls when tapped.
local seahorse(x) = kit.object('Seahorse', position=[x, water - 3], components=[
  { type: 'SeahorseClickAnimation' },
  anim.animator({
    Idle: anim.loop(2.6, [anim.bob('seahorse', 0.2), anim.sway('seahorse', 6)]),
    Twirl: anim.once(1, [anim.flip('seahorse', [0, 180, 360]), anim.hop('seahorse', 0.5)]) + anim.on('isBoatTrigger', fade=0.05)
           + anim.event(0.95, 'ResetBoatTrigger') + anim.next('Idle'),
  }),
  physics.box([1.4, 2.4], trigger=true),
  sound.sound('twinkle'),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.:Animator', 'SetTrigger', 'isBoatTrigger') + kit.bind('.', 'PlaySound') },
], children=art.object('seahorse', [0, 0], below, scale=0.8));

// A balloon that drifts high over the sea, and keeps out of sight while an island is open.
local balloon(x) = kit.object('Balloon', position=[x, 3.3], components=[
  { type: 'FlyingObjects' },
  { type: 'Game.Reusable.InfinityMoving', xSpeed: 0.3 },
  anim.animator({
    Idle: anim.loop(3.2, [anim.bob('balloon', 0.25), anim.sway('balloon', 5)]),
    Tapped: anim.once(0.7, anim.squash('balloon', 0.2)) + anim.on('Tap', fade=0.05) + anim.next('Idle'),
  }),
  physics.box([1.8, 2.2], [0, 1.2], trigger=true),
  sound.sound('boing'),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.:Animator', 'SetTrigger', 'Tap') + kit.bind('.', 'PlaySound') },
], children=art.object('balloon', [0, 0], layout.scenery + 2, scale=0.9));

// ---- Snacks and friends --------------------------------------------------------------------------------------------

// A raft of strawberries: the hero has one each time the boat comes by, until they are gone. It rests where it is until
// the boat comes near, and then it bobs on the sea. It keeps out of the way while an island is open, where the moored
// boat would press it under.
local snack(name, x) = kit.object(name, position=[x, water + 0.2, zone], components=[
  physics.boxAround([-2, -3, 4, 8], trigger=true),
  { type: 'PlayHeroAnimation', objectCount: 3 },
], children=[
  kit.object('Raft', position=[0, 0, -zone], components=[
    physics.body(0.4, { linearDrag: 2, angularDrag: 2 }),
    physics.box([1.8, 0.3], fields={ friction: 0.4 }),
    { type: 'ChangeRigidbodyType', _neededDistance: 20 },
    render.box([1.9, 0.28], color='#b07a45', order=layout.scenery + 2),
  ], children=[
    food.object('strawberry', [-0.5, 0.45], layout.scenery + 3, scale=0.55, components=anim.idle.bob(0.05, 1.9)),
    food.object('strawberry', [0.1, 0.5], layout.scenery + 3, scale=0.6, components=anim.idle.bob(0.05, 2.3)),
    food.object('strawberry', [0.6, 0.42], layout.scenery + 3, scale=0.5, components=anim.idle.bob(0.05, 2.1)),
  ]),
  kit.object('Wakes', position=[-20, 0], components=[
    physics.boxAround([-1, -10, 2, 20], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('../Raft', 'SetTargetIsNull', true) },
  ]),
]);

// Where a friend sets out to row along behind the boat.
local friendZone(name, x) = kit.object(name, position=[x, 0, zone], components=[
  physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
  { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('Friends', 'Generate') },
]);

// A stretch where the sea runs toward the finish and carries the boat along.
local current(x) = kit.object('Current', position=[x, water, zone], components=[
  physics.boxAround([0, layout.bottom - water, 26, 12 - layout.bottom], trigger=true),
  { type: 'Game.Games.Boats.BoatForce', _value: [7, 1.5], _valueForSubmarines: [3, 14] },
  { type: 'ChangeBoatSpeed', _forceFactor: 48, _onSandForceFactor: 70 },
  { type: 'HeroWhaleFun' },  // the hero loves the ride
], children=[
  particles.system('Stream', particles.stream(7) + {
    sprites: ['shell/menu/sea#ripples'], shape: 'Box', boxSize: [26, 1], direction: 0, spread: 0, startLifetime: [2.5, 3.5],
    startSpeed: [4, 6], startSize: [1.6, 2.4], prewarm: true, sortingOrder: layout.frontWater + 1,
    colorOverLife: [[0, '#ffffff00'], [0.2, '#ffffffcc'], [0.8, '#ffffffcc'], [1, '#ffffff00']],
  }) { position: [13, -0.35] },
]);

local encounters = [whale, toys, catapult, gift, hedgehog, spout, ramp, cake, whirlpool, whale, gift, ramp, hedgehog, bender, spout, toys, whale];
local buoysAt = [halfway(i) + 14 for i in std.range(0, 16) if i % 3 == 0];
local stretches = std.length(encounters);

// The other ports' currents each run over a stretch of their own, none the seaside's, in the order of their names'
// hashes, which is no order that one would see.
local currentStretches = [4, 5, 6, 8, 9, 10, 11, 12];
local rankOf(port) =
  local others = std.sort([
    island.port
    for island in std.objectValues(import 'gathered/islands.libsonnet')
    if island.game == 'boats' && island.port != 'PortSeaport'
  ], std.md5);
  std.find(port, others)[0];

// Each port's sea has the same things in an order of its own, so that no two routes meet them alike; the seaside's is
// the order above. `turn` moves the smaller things along by as many stretches.
// Its raft of strawberries lies by a piece of the floor in each half of the way, well clear of the encounters and of
// the current, which runs over a stretch of its own, and its friends set out from a place of their own in each half.
local seaOf(port) =
  local random = kit.random(std.parseHex(std.substr(std.md5(port), 0, 6)));
  local own = port != 'PortSeaport';
  local piece(n, from, to) = 20 + 55 * random.int(n, from, to) + random.range(n + 1, -4, 4);
  {
    order: if own then std.sort(std.range(0, stretches - 1), function(i) random.value(i)) else std.range(0, stretches - 1),
    turn: if own then random.int(stretches, 1, stretches - 1) else 0,
    current: if own then halfway(currentStretches[rankOf(port)]) - 2.5 else layout.currentFrom,
    snacks: if own then [self.clear(piece(40, 3, 7)), self.clear(piece(42, 10, 15))] else layout.snacksAt,
    // A raft that would lie in the current lies by the piece before it.
    clear(x):: if x > self.current - 8 && x < self.current + 34 then x - 55 else x,
    friends: if own then [self.apart(random.range(44, 100, 300)), self.apart(random.range(45, 480, 700))] else layout.friendsAt,
    // A friend sets out no nearer a raft than this, so that each comes in a stretch of its own.
    apart(x):: if std.length([snack for snack in self.snacks if std.abs(x - snack) < 30]) > 0 then x - 60 else x,
  };

// A boat island's manifest, by its port.
local islandOf(port) = [
  island
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'boats' && island.port == port
][0];

{
  // The sea's things for the route from `port`. It comes with the port's islands, so everything here is found by the
  // nearest path rather than from the top of the scene.
  objects(port)::
    local sea = seaOf(port);
    local at(i) = (i + sea.turn) % stretches;
    kit.object('Life', children=[
      [
        local kind = encounters[sea.order[i]];
        kind(halfway(i) + (if i % 2 == 0 then 6 else -6)) { name: kind(0).name + i }
        for i in std.range(0, stretches - 1)
      ],
      [shoal(halfway(at(i)) + 16) { name: 'Shoal' + i } for i in std.range(0, 16) if i % 2 == 1],
      [loner('Fish' + i, halfway(i) - 13, 3 + at(i) % 3, if at(i) % 2 == 0 then 'fish_blue' else 'fish') for i in std.range(0, 16)],
      [turtle(halfway(at(i)) - 4) { name: 'TurtleHome' + i } for i in [2, 8, 13]],
      [flock(halfway(at(i))) { name: 'FlockPlace' + i } for i in [1, 6, 11, 15]],
      [buoy('Buoy' + i, buoysAt[i]) for i in std.range(0, std.length(buoysAt) - 1)],
      [peeker(halfway(at(i)) + 10) { name: 'Peeker' + i } for i in [1, 7, 13]],
      [clam(halfway(at(i)) + 2) { name: 'Clam' + i } for i in [3, 7, 11, 15]],
      [seahorse(halfway(at(i)) + 9) { name: 'Seahorse' + i } for i in [1, 5, 9, 13]],
      [balloon(halfway(at(i))) { name: 'Balloon' + i } for i in [3, 9, 15]],
      kit.object('Buoys', { type: 'Game.Games.Boats.BuoyGeneration', _buoyTransforms: ['Buoy' + i for i in std.range(0, std.length(buoysAt) - 1)] }),
      kit.object('BuoyBirds', { type: 'BirdToBuoy', _prefabs: ['@boats/sea/buoy_bird'], _target: ['Buoy' + i + '/Float' for i in std.range(0, std.length(buoysAt) - 1)], yOffset: 9 }),
      kit.object('GullSpots', { type: 'GullsOnWaterPooler', _prefabs: ['@boats/sea/water_gull'], _target: ['GullSpot' + i for i in std.range(0, 16)], yOffset: 8 }),
      [kit.object('GullSpot' + i, position=[halfway(i) - 9, water + 0.05], components=anim.idle.bob(0.06, 2.3)) for i in std.range(0, 16)],
      between.stretches(sea.turn),
      current(sea.current),
      kit.object('Snacks', children=std.mapWithIndex(function(i, x) snack('Snack' + i, x), sea.snacks)),
      kit.object('SnacksKeeper', { type: 'CollectibleObjectDisabler', _objects: 'Snacks' }),
      kit.object('Friends', { type: 'GenerateBoat', _prefabs: ['@' + looks.friend] }),
      std.mapWithIndex(function(i, x) friendZone('FriendZone' + i, x), sea.friends),
      night.zones(std.get(islandOf(port), 'nightWater', night.seaside)),
    ]),
  // Whatever falls under the sand, or is thrown off either end of the sea, is cleared away.
  tidy: kit.object('Tidy', children=[
    kit.object('Tidy' + i, position=[0, 0, zone], components=[
      physics.boxAround(box, trigger=true),
      { type: 'ObjectsDestroyField', _event: 'OnEnter' },
    ])
    for i in [0, 1, 2]
    for box in [[[layout.left - 40, layout.bottom - 30, layout.right - layout.left + 80, 28], [layout.left - 40, layout.bottom, 20, 60], [layout.right + 20, layout.bottom, 20, 60]][i]]
  ]),
  // The boat's own bird, which lands on it once the child has let the screen be.
  bird: kit.object('BoatBird', components=[
    gullAnimator,
    { type: 'BirdFlying', _birdFlyAwaySound: sound.clip('flap') },
    physics.box([1.6, 1.4], [0, 0.5], trigger=true),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'BirdClick') },
  ], children=diorama.gull(0, 0.3, 0.9)),
  templates: [
    kit.template(buoyBird, 'boats/sea/buoy_bird'),
    kit.template(waterGull, 'boats/sea/water_gull'),
    kit.template(flockTemplate, 'boats/sea/flock'),
  ],
}
