// What rides with the plane or plays beside it, and never takes it: a crab that jumps onto the plane's hook, a candy
// cloud whose little cloud sticks to the plane and whose train runs along its top, and a bubble cannon whose bubbles
// a finger pops.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/riders.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local answer = { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.5 };
local voice(clips, volume=0.85) = [sound.source(volume=volume), { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(clips) }];

local crab = kit.object('CrabPerch', [
  physics.circle(1.6, trigger=true),
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.6, anim.squash('Cloud', 0.25)) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['boing', 'squeak']), [
  art.object('crabCloud', order=0, sortingLayer=layer, name='Cloud', components=idle.bob(0.1, 2.6)),
  kit.object('Crab', [
    { type: 'SortingGroup', sortingLayer: layer, sortingOrder: 1 },
    { type: 'Kivo.Planes.Crab.CrabController', crabObject: 'Picture', hookPosition: [0.3, -0.3], _initialScale: [1, 1, 1], _targetScale: [0.8, 0.8] },
  ], kit.object('Picture', [
    anim.animator({
      Idle: anim.loop(1.2, [anim.turn('crab/crabClawLeft', anim.wave(12)), anim.turn('crab/crabClawRight', anim.wave(-12))]),
      Jump: anim.once(1, [anim.hop('crab', 1), anim.turn('crab/crabClawLeft', [[0, 0], [0.3, 50], [1, 20]]), anim.turn('crab/crabClawRight', [[0, 0], [0.3, -50], [1, -20]])])
            + anim.on('Jump') + anim.next('Ride') + anim.event(0.02, 'PlayRandomSound'),
      Ride: anim.loop(0.8, [anim.turn('crab/crabClawLeft', anim.wave(30)), anim.turn('crab/crabClawRight', anim.wave(30))]),
    }),
    physics.circle(0.7, trigger=true) { enabled: false },
    sound.source(volume=0.8),
    { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(['common/voice/whee', 'common/voice/woohoo']) },
  ], art.rig('crab', order=0)), position=[0, 0.4]),
]);

local candyCloud = kit.object('CandyCloud', [
  physics.circle(2.6, trigger=true),
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.7, anim.squash('Art', 0.3)) + anim.on('Hit') + anim.next('Idle') + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['boing_2', 'slurp']), [
  kit.object('Art', [idle.bob(0.15, 3), idle.breathe(0.03, 2.4)], art.object('candyCloud', order=0, sortingLayer=layer, name='Puff')),
  kit.object('Train', [
    { type: 'Kivo.Planes.CandyTrainAnimation' },
    anim.animator({
      Idle: anim.state() + anim.to('FromLeft', 'StartSide == -1', fade=0) + anim.to('FromRight', 'StartSide == 1', fade=0),
      FromLeft: anim.loop(6, [anim.move('Engine', x=[[0, -4], [1, 4]]), anim.flip('Engine', [[0, 0], [1, 0]])]),
      FromRight: anim.loop(6, [anim.move('Engine', x=[[0, 4], [1, -4]]), anim.flip('Engine', [[0, 180], [1, 180]])]),
    }, parameters={ StartSide: 'int' }),
  ], art.object('candyTrain', order=2, sortingLayer=layer, name='Engine', components=idle.bob(0.04, 0.3)), position=[0, 1.3]),
  // Its trigger lies under its picture, in the big cloud's middle; on the plane the picture floats as high above it,
  // over the pilot's head.
  kit.object('MiniCloud', [
    physics.circle(1.2, offset=[0, -3.6], trigger=true),
    {
      type: 'Kivo.Planes.CandyCloudController',
      miniCloudAnimator: '.',
      miniCloudParticleSystem: 'Sweets',
      parentCloudAnimator: '..',
    },
    anim.animator({
      Idle: anim.state() + anim.to('Stuck', 'isParented == true', fade=0.1),
      Stuck: anim.loop(1.2, anim.scale('Picture', anim.wave(0.06, 1))) + anim.to('Leave', 'AutoDisconnect == true', fade=0.1),
      Leave: anim.once(0.6, anim.scale('Picture', [[0, 1], [0.3, 1.3], [1, 1]])) + anim.event(0.5, 'UnParent') + anim.next('Idle'),
    }, parameters={ isParented: false, AutoDisconnect: false, Hit: 'trigger' }),
  ], [
    art.object('miniCloud', order=3, sortingLayer='OverVehicle', name='Picture', components=idle.sway(6, 2)),
    particles.system('Sweets', particles.stream(6) + {
      sprites: particles.pictures(['star', 'heart', 'dot']), radius: 0.4, spread: 60, direction: 270, startLifetime: [0.6, 1],
      startSpeed: [1, 2], gravity: 0.3, startSize: [0.15, 0.3], startColor: particles.oneOf(['#ff8fc0', '#ffd23f', '#8fe3a8', '#8ad4ff']),
      sortingLayer: 'OverVehicle', sortingOrder: 2,
    }),
  ], position=[1.6, 2.6]),
]);

local bubbleCannon = kit.object('BubbleCannon', [
  physics.circle(1.6, trigger=true),
  { type: 'Kivo.Planes.BubbleGun.BubbleCanon', bubblesParticleSystem: 'Barrel/Bubbles', _bubbleBurst: sound.clip('pop_2') },
  answer,
  anim.animator({
    Idle: anim.state(),
    Hit: anim.once(0.6, [anim.squash('Art', 0.3), anim.turn('Art/bubbleCannon/cannonBarrel', [[0, 0], [0.3, 20], [1, 0]])]) + anim.on('Hit') + anim.next('Idle')
         + anim.event(0.02, 'PlayRandomSound'),
  }),
] + voice(['bubbles', 'boing']), [
  kit.object('Art', [idle.bob(0.12, 2.2)], art.rig('bubbleCannon', { cannonBarrel: { components: idle.sway(6, 2.5) } }, order=0, sortingLayer=layer)),
  kit.object('Barrel', children=particles.bubbles('Bubbles', {
    rateOverTime: 4, direction: 45, spread: 30, startSpeed: [2, 3.5], startLifetime: [3, 4.5], startSize: [0.6, 1.2], sortingLayer: layer, sortingOrder: 5,
  }), position=[1.3, 0.9]),
]);

{ originals: [crab, candyCloud, bubbleCannon] }
