// Presents for the pilot and the sky's pinata. A present box pops up at the top of the view as the plane comes by:
// a tap, or a few seconds, send it to the pilot, who eats an apple or a cake and shakes his head at a sock or a teapot.
// A little drone hands out sweets of any colour the same way. The pinata hangs from a smiling cloud: each tap knocks it
// about, every so many knock it twice as hard, and the cloud rains where a finger touches it.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/presents.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local over = 'OverVehicle';

local onPlane(calls) = { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: std.flattenArrays([kit.bind('.', call) for call in calls]) };
local touched = [
  { type: 'TapGesture', onTap: kit.bind('.', 'TouchDown') },
  { type: 'DragGesture', onDragStart: kit.bind('.', 'TouchDown') },
];

local content(name, id, edible) = kit.object(name, active=false, components={ type: 'Kivo.Planes.Presents.PresentEdibility', IsEdible: edible },
                                             children=art.object(id, order=3, sortingLayer=over, components=idle.sway(6, 1.2)), position=[0, 0.5]);

local presentBox = kit.object('PresentBox', [
  physics.circle(1.6, trigger=true),
  { type: 'Kivo.Planes.Presents.PresentEdibility' },
  { type: 'Kivo.Planes.Presents.PresentContent', _guaranteedGiveDelay: 6 },
  { type: 'Kivo.Planes.Presents.PresentRandomPrefab', _presentPrefabs: ['Apple', 'Cake', 'Sock', 'Teapot'], _shine: 'Shine' },
  onPlane(['Appear', 'SelectRandomPresent']),
  touched,
  sound.sound('pop_cork', volume=0.8),
  anim.animator({
    Idle: anim.loop(2, [anim.bob('Box', 0.1), anim.sway('Box', 3)]) + anim.to('Appear', 'Appear'),
    Appear: anim.once(0.9, [anim.pop('Box'), anim.move('Box/presentBox/presentLid', y=[[0, 0], [0.4, 0], [0.6, 1.1], [1, 0.9]])])
            + anim.event(0.5, 'PlaySound') + anim.next('Idle'),
  }),
], [
  kit.object('Box', children=art.rig('presentBox', {}, [0, -0.6], order=2, sortingLayer=over)),
  content('Apple', 'apple', true),
  content('Cake', 'cake', true),
  content('Sock', 'sock', false),
  content('Teapot', 'teapot', false),
  particles.sparkle('Shine', { sortingLayer: over, sortingOrder: 6, radius: 1.2 }) + { active: false },
], scale=[0.8, 0.8, 1]);

local colours = ['#ee4548', '#ff9f2e', '#ffd23f', '#4fbf6b', '#35b6e8', '#8a5cd6', '#ff8fc0'];
local candyDrone = kit.object('CandyDrone', [
  anim.animator({
    Idle: anim.loop(1.6, [anim.bob('Drone', 0.15), anim.sway('Drone', 4)]) + anim.to('Tap', 'Tap'),
    Tap: anim.once(0.7, [anim.hop('Drone', 0.6)]) + anim.next('Idle'),
  }),
  sound.sound('common/voice/giggle', volume=0.8),
], [
  kit.object('Drone', children=art.rig('candyDrone', {
    candyDroneRotorL: { components: idle.spin(-0.25) },
    candyDroneRotorR: { components: idle.spin(0.25) },
  }, [0, 0], order=2, sortingLayer=layer)),
  kit.object('Candy', position=[0, -1.3], components=[
    physics.circle(0.9, trigger=true),
    { type: 'Kivo.Planes.Presents.PresentEdibility', IsEdible: true },
    { type: 'Kivo.Planes.Presents.PresentContent', _guaranteedGiveDelay: 3 },
    { type: 'Kivo.Planes.Presents.PresentRandomColor', _candyDrone: '..', _candyColor: 'Sweet', _colors: colours },
    onPlane(['Appear', 'SetPresentColor']),
    touched,
    anim.animator({ Idle: anim.loop(0.8, anim.turn('Sweet', [[0, -10], [0.5, 10], [1, -10]])) }),
  ], children=art.object('sweet', order=3, sortingLayer=layer, name='Sweet')),
], scale=[0.8, 0.8, 1]);

local pinata = kit.object('SkyPinata', [], [
  kit.object('Cloud', [
    physics.kinematic(),
    physics.circle(2.2, trigger=true),
    { type: 'Kivo.Planes.PlayParticleOnCloudTouchPoint', _cloudDropsParticle: 'Rain', onTouchStart: kit.bind('.', 'PlaySound') },
    sound.sound('drip', volume=0.7),
  ], [
    art.object('pinataCloud', order=1, sortingLayer=layer, components=[idle.breathe(0.03, 2.4)]),
    particles.splash('Rain', particles.driven + { sortingLayer: layer, sortingOrder: 0, startColor: '#7fdcf7', gravity: 1, spread: 10, direction: -90 }) + { position: [0, -0.6] },
  ], position=[0, 3.2], scale=1.1),
  kit.object('Pinata', [
    physics.body(1, { gravityScale: 0.6, linearDrag: 0.8, angularDrag: 1 }),
    physics.circle(1.2),
    physics.rope('../Cloud', { anchor: [0, 1.7], distance: 2.2 }),
    { type: 'Kivo.Planes.Pinata.PinataController', _sound: '.', _touchForce: 1800, _timeBetweenClicks: 0.3, _hitParticle: 'Confetti', _superHitParticle: 'Stars', _squareParticle: 'Burst', _animator: '.' },
    { type: 'Kivo.Planes.PlanesSound', clip: sound.clip('party_horn'), clips: sound.clips(['bonk', 'boing', 'pop_2']) },
    sound.source(volume=0.8),
    { type: 'TapGesture', onTap: kit.bind('.', 'PinataClick') },
    anim.animator({
      Idle: anim.loop(2.2, anim.sway('Art', 5)),
      OnHit: anim.once(0.5, [anim.squash('Art', 0.25)]) + anim.next('Idle'),
      SuperHit: anim.once(0.8, [anim.spin('Art'), anim.squash('Art', 0.35)]) + anim.next('Idle'),
    }),
  ], [
    kit.object('Art', children=art.object('pinata', position=[0, 1.7], order=2, sortingLayer=layer)),
    particles.confetti('Confetti', particles.driven + { sortingLayer: layer, sortingOrder: 5 }),
    particles.stars('Stars', particles.driven + { sortingLayer: layer, sortingOrder: 6 }),
    particles.puff('Burst', particles.driven + { sortingLayer: layer, sortingOrder: 4 }),
  ], layer='Fingers'),
]);

{
  things: [presentBox, candyDrone, pinata],
}
