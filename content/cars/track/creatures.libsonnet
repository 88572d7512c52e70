// Creatures and goo that an island draws in its own way, beside the set pieces of stunts.libsonnet: the island gives
// its pictures and the parts that move, and each stands at its x as on a level road. Chasers wake as the car passes,
// follow it for a few seconds and hide; watchers' eyes follow the car; goo sticks to a wheel, and a tangle of it tears.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local least = (import 'cars/track/props.libsonnet').least;

// A finger on it makes it squash, wiggle or hop, with a sound of its own; `box` is [left, bottom, width, height].
local answering(picture, box, clips) = touch.poke(picture, touch.answers(box[3], clips), box, z=-1, shortest=least);

// Floats at `height` over the road and, as the car passes under it, wakes with a sound, follows it at `offset` for
// `seconds` and then flies off along `away`. `rig` is its picture, whose `bob` part bobs as it goes.
local chaser(name, x, height, rig, box, clips, offset=[-4.4, 4.2], away=[-8, 34], seconds=3, speed=45) =
  kit.object(name, position=[x, height, 0], components=[
    physics.circle(3.2, [0, -height / 2], trigger=true),
    { type: 'Roadvale.StalkAndHide', _huntTime: seconds, _speed: speed, _Offset: offset, _hideOffset: away, _hideDuration: 3 },
    sound.sound(clips=clips, volume=0.8),
    { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
  ], children=answering(rig, box, clips + ['boing']));

// A chaser that flies in the physics loop: it wakes as the car passes, swoops after it at `offset` for `seconds`, and
// then flies off along `away`; it also gives up at once when it is led down below `lowest`, into a hollow.
local swooper(name, x, height, rig, box, clips, offset=[-4.6, 4.4], away=[24, 40], seconds=3, speed=45, lowest=-3) =
  kit.object(name, position=[x, height, 0], components=[
    physics.circle(3.2, [0, -height / 2], trigger=true),
    { type: 'Roadvale.BoatStalker', _huntTime: seconds, _speed: speed, _Offset: offset, _hideOffset: away, _hideDuration: 3, _minHeight: lowest, _updateType: 'PhysicsStep' },
    sound.sound(clips=clips, volume=0.8),
    { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
  ], children=answering(rig, box, clips + ['boing']));

// Like the chaser, but it hides where it is: it pops away in a puff with a sound, and is back in its place when its
// piece of road is next switched on.
local hider(name, x, height, rig, box, clips, puffColor, offset=[3.6, 2.6], seconds=3, speed=45) =
  kit.object(name, position=[x, height, 0], components=[
    physics.circle(3.2, [0, -height / 2], trigger=true),
    { type: 'Roadvale.StalkAndHideAnimation', _huntTime: seconds, _speed: speed, _Offset: offset, _hideParameter: 'Hide' },
    anim.animator({
      Idle: anim.loop(1.6, [anim.bob('Picture', 0.2), anim.sway('Picture', 6), anim.hide('Puff')]) + anim.to('Hide', 'Hide', fade=0),
      Hide: anim.once(0.7, [anim.vanish('Picture'), anim.show('Puff')]) + anim.event(0.02, 'PlayRandomClipUsingAudioPooling') + anim.next('Gone', fade=0),
      Gone: anim.loop(1, anim.scale('Picture', [[0, 0], [1, 0]])),
    }, parameters={ Hide: 'trigger' }),
    sound.sound(clips=clips, volume=0.8),
  ], children=[
    kit.object('Picture', children=answering(rig, box, ['boing', 'pop', 'magic'])),
    particles.puff('Puff', { playOnEnable: true, startColor: puffColor, sortingOrder: 14 }),
  ]);

// Stands behind the road; its eyes follow the car. `eyes` are [socket, pupil] pairs of the rig's parts.
local watcher(name, x, rig, eyes, radius, box, clips, y=0, z=1.5) =
  kit.object(name, position=[x, y, z], components=[
    { type: 'Roadvale.StalkingEye', eyes: [{ eyeParent: pair[0], eye: pair[1], radiusOfMovement: radius } for pair in eyes] },
  ], children=answering(rig, box, clips));

// A strand of goo from a puddle on the road: its end catches the rear wheel, stretches behind the car and slows it
// once, then lets go with a plop and lies ready again. `blob` and `patch` are the sheet's end and puddle; `armed` says
// which of its two ends, the start and the end, waits for a wheel.
local strand(art, blob, color, start, end, armed, target='RearWheel', unstick=9) = kit.object('Strand', components=[
  render.line([], 0.6, color, order=6),
  {
    type: 'Roadvale.Goo.GooSegment',
    _startStickTrigger: 'Start',
    _endStickTrigger: 'End',
    _width: 0.55,
    _unstickDistance: unstick,
    _normalCurve: [[0, 1], [0.5, 1], [1, 1]],
    _stretchedCurve: [[0, 1.2], [0.5, 0.35], [1, 0.9]],
    _stretchedConnectedCurve: [[0, 1], [0.5, 0.25], [1, 1]],
    stickSound: 'common/sounds/mud',
    unstickSound: 'common/sounds/plop',
  },
  { type: 'Roadvale.Goo.GooSlowdownCar' },
], children=[
  kit.object(tip[0], position=tip[1], components=[
    physics.circle(0.7, trigger=true),
    { type: 'Roadvale.Goo.GooStickTrigger', _isActive: tip[2], targetStickObject: target, _unstickParticle: 'Plop' },
  ], children=art.object(blob, order=7, scale=1.1))
  for tip in [['Start', start, armed[0]], ['End', end, armed[1]]]
]);
local plop(puff) = kit.object('Plop', active=false, components=[{ type: 'Roadvale.Goo.GooParticleDestroy', _time: 1 }], children=[
  particles.puff('Puff', { playOnEnable: true, startColor: puff, sortingOrder: 9 }),
]);
local goo(name, x, art, blob, patch, color, puff) = kit.object(name, position=[x, 0.05], children=[
  art.object(patch, position=[0, -0.05, 0.2], order=4, scale=1.3),
  strand(art, blob, color, [-0.9, 0.2], [0.9, 0.35], [false, true]),
  plop(puff),
]);

// Two strands joined in the middle by a knot, across the road: the rear wheel catches the far end and pulls them out
// until they tear at the knot with a puff; then one half hangs on the wheel and the other lies on the road.
local tangle(name, x, art, blob, patch, knot, color, puff) = kit.object(name, position=[x, 0.05], children=[
  art.object(patch, position=[0, -0.05, 0.2], order=4, scale=[2.4, 1.3]),
  kit.object('A', children=strand(art, blob, color, [2.4, 0.35], [0, 0.3], [true, false])),
  kit.object('B', children=strand(art, blob, color, [0, 0.3], [-2.4, 0.2], [false, false], 'Road')),
  kit.object('Knot', position=[0, 0.3], components=[
    { type: 'Roadvale.Goo.GooConnector', _SegmentA: 'A/Strand', _SegmentB: 'B/Strand', _breakDistance: 14, _unstickParticle: 'Plop' },
  ], children=art.object(knot, order=8)),
  plop(puff),
]);

{
  answering:: answering,
  chaser:: chaser,
  swooper:: swooper,
  hider:: hider,
  watcher:: watcher,
  goo:: goo,
  tangle:: tangle,
}
