// The encounters of the sea, one between each two pieces of the floor: a whale, a hedgehog in its tub, a cake, palms
// that fling the boat, whirlwinds, toys, a present and a water ramp. Each keeps within 16 units of where it stands.
local layout = import 'layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'life.sheet');
local water = layout.waterLine;
local zone = layout.triggerDepth;
local behind = layout.behindBoat;
local before = layout.beforeBoat;
local below = layout.underWater;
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

// A water spout that swallows what floats into it; a finger on it pulls the last thing back out. It answers every
// tap with a squash or a wiggle and a sound, also when it holds nothing.
local spout(x) = kit.object('Spout', position=[x, water], components=[
  physics.box([2.6, 6], [0, 2], trigger=true),
  { type: 'ObjectDragPhysicsDisabler' },
] + touch.answering([
  [0.6, anim.squash('Picture', 0.18), 'whoosh_up'],
  [0.8, [anim.squash('Picture', 0.1), anim.wiggle('whirl_bands', 12)], 'wind_fast'],
  [0.6, anim.squash('Picture', 0.18), 'splash_small'],
], anim.loop(1.2, [anim.scale('Picture', x=[1, 1.06, 1]), anim.turn('whirl_bands', [0, 3, -3, 0])])), children=[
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

{
  whale: whale,
  hedgehog: hedgehog,
  cake: cake,
  catapult: catapult,
  bender: bender,
  spout: spout,
  whirlpool: whirlpool,
  toys: toys,
  gift: gift,
  ramp: ramp,
}
