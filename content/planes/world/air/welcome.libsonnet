// What greets the plane as it leaves the hangar: balloons scattered over the first stretch of runway, for good, and a
// bird that flies its round over them once.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');
local idle = anim.idle;

// Its target is the round of all three balloons and a fingertip more, since the bunch is drawn small.
local balloon(i) = kit.object('Balloon', [
  physics.circle(1.45, [0, 0.3], trigger=true),
  anim.animator({ Idle: anim.state(), Hit: anim.once(0.6, [anim.squash('Art', 0.35), anim.wiggle('Art', 18)]) + anim.on('Hit') + anim.next('Idle') }),
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingObjectAnimationByTriggerAndTouch', delayTouching: 0.4 },
  sound.source(),
  sound.sound(clips=['squeak', 'boing']),
  { type: 'Kivo.Planes.PlaySoundOnHit', _soundScript: '.', _onHit: { thisEnabled: true, randomSound: true, minIndex: 0, maxIndex: 1, volumeOverDistance: true } },
], kit.object('Art', [idle.bob(0.25, 2 + 0.3 * i), idle.sway(7, 2.6 + 0.2 * i)], art.rig('partyBalloons', {}, order=0, sortingLayer='FlyingObjects')), scale=[0.5 + 0.08 * i, 0.5 + 0.08 * i, 1], rotation=8 * i - 8);

local waypoints = [[-14, 6], [0, 10], [14, 7], [30, 12], [46, 9], [62, 14], [80, 30]];

{
  // Templates, for the scatterer to copy.
  balloons: [kit.template(address='planes/world/air/balloon_' + i, root=balloon(i)) for i in std.range(0, 2)],
  objects: [
  kit.object('WelcomeBalloons', { type: 'Kivo.Planes.Environment.Spawning.Spawn', _spawnSquare: [60, 12], _sectorSize: 12, _objects: ['@planes/world/air/balloon_' + i for i in std.range(0, 2)], _generateRandomly: true, _positionOffset: 3 }, position=[22, 6]),
  kit.object('Greeter', [
    { type: 'Kivo.Planes.Environment.PathWaypoints', _wayPoints: ['Way' + i for i in std.range(0, std.length(waypoints) - 1)] },
    sound.source('common/animals/bird', play=true),
  ], [
    art.rig('bird', { birdWing: { components: idle.sway(35, 0.3) } }, order=0, sortingLayer='FollowingCharacters') { scale: [0.7, 0.7, 1] },
  ], position=waypoints[0] + [0]),
  kit.object('GreeterWay', children=std.mapWithIndex(function(i, at) kit.object('Way' + i, position=at), waypoints)),
  ],
}
