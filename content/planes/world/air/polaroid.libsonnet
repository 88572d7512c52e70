// Instant-photo frames in the sky. The plane flies through the cream one and its window fills with a photo of the
// pilot, a square around him; every cream frame shows the newest photo. The sunny one takes its own photo, the square
// around the pilot a half of the screen's height, when the plane flies through it or a finger taps it. Each takes one
// photo a trip and is ready again when the spawner sends it out once more. Both sway at rest and jump at a touch.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/polaroid.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local window = 2.2;  // units, as drawn
local lift = 2.4;  // units in the frame's scale: small as it waits, its lower edge clears the pilot and its top the view's
local snapSeconds = 3.2;

local snap = kit.bind('.', 'PlaySound') + kit.bind('.:Animator', 'SetTrigger', 'Snap') + kit.bind('Flash', 'Play');

local frame(name, id, photo, onPlane, onTap) = kit.object(name, [
  physics.circle(1.8, trigger=true),
  photo,
  { type: 'Kivo.Planes.OnPlaneDetected', _onPlaneEnter: onPlane },
  { type: 'TapGesture', onTap: onTap },
  sound.sound('shutter', volume=0.9),
  anim.animator({
    Idle: anim.state(),
    // The plane flies through it: the frame leaps clear above it with the new photo, a little smaller, waits there
    // while the plane goes by, and floats back down.
    Snap: anim.once(snapSeconds, [
      anim.move('Lift', y=[[0, 0], [0.07, lift * 1.12], [0.12, lift], [0.7, lift], [1, 0]]),
      anim.scale('Lift', [[0, 1], [0.07, 0.74], [0.12, 0.8], [0.7, 0.8], [1, 1]]),
      anim.during(0, 0.7 / snapSeconds, [anim.squash('Lift/Art', 0.22), anim.wiggle('Lift/Art', 9)]),
    ]) + anim.on('Snap') + anim.next('Idle'),
  }),
], [
  kit.object('Lift', children=kit.object('Art', [idle.sway(5, 3.4), idle.bob(0.18, 2.6)], [
    art.object(id, order=1, sortingLayer=layer),
    art.object('polaroidBlank', order=2, sortingLayer=layer),
    kit.object('Picture', { type: 'SpriteRenderer', size: [window, window], sortingLayer: layer, sortingOrder: 3 }),
    art.object('polaroidGlass', order=4, sortingLayer=layer),
  ])),
  particles.twinkle('Flash', { sortingLayer: layer, sortingOrder: 20, radius: 1.2 }),
], scale=[1.25, 1.25, 1]);

local cream = frame('PolaroidFrame', 'polaroidFrame',
                    { type: 'Kivo.Planes.InstaShoot.PolaroidPhoto', imageSprite: 'Lift/Art/Picture' }, snap, snap);
local take = kit.bind('.', 'TakePolaroidPhoto');
local sunny = frame('PolaroidSnapshot', 'polaroidFrameSun',
                    { type: 'Kivo.Planes.InstaShoot.PolaroidPhotoNew', _imageSprite: 'Lift/Art/Picture' }, take + snap, take + snap);

{
  things: [cream, sunny],
}
