// The jelly monster: it sits in a candy cloud, watches the pilot, reaches up on its neck to the plane's height and
// swallows it. Inside, the plane shows through the jelly; five seconds later, or at the third tap, it is spat out fast.
// There is one in a flight: its sky's spawner holds one of each thing.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/air/jelly.sheet');
local idle = anim.idle;

local group(layer) = { type: 'SortingGroup', sortingLayer: layer };
local headAt = art.place('jellyHead');

local head = kit.object('Head', [
  group('Middle_2'),
  { type: 'ParentConstraint', sources: [{ object: 'Body/Neck/NeckTop' }] },
  {
    type: 'Common.EyesStaring.EyesStaring',
    _radiusOfMovement: 0.2,
    _eyeMovementSpeed: 6,
    _initLookTime: 0.4,
    _eyes: [
      { eye: 'jellySclera/jellyPupil', sclera: 'jellySclera' },
      { eye: 'jellySclera2/jellyPupil2', sclera: 'jellySclera2' },
    ],
    enabled: false,
  },
], [
  kit.object('Face', [idle.breathe(0.05, 1.5)], art.rig('jellyHead', {
    jellyMouthOpen: { active: false },
    jellySclera: { components: anim.idle.pulse(0.02, 3) },
  }, order=0)),
  kit.object('Mouth', [physics.circle(1.1, trigger=true), { type: 'Kivo.Planes.JellyMonster.JellyMonsterMouth' }], position=[0, 0.6]),
  kit.object('Touch', [
    physics.box([4.6, 3], trigger=true) { enabled: false },
    { type: 'Kivo.Planes.JellyMonster.JellyMonsterTouchReaction', _jellyRotation: 'Body', _initDegree: 20, _initWiggleDuration: 0.3, enabled: false },
  ], position=[0, 1.4]),
  particles.system('Spit', particles.burst(14) + {
    sprites: [art.sprite('jellyDrop')], shape: 'Circle', radius: 0.3, direction: 0, spread: 60,
    startLifetime: [0.5, 0.9], startSpeed: [6, 11], gravity: 0.6, drag: 2, startSize: [0.25, 0.5], spin: [-180, 180],
    sizeOverLife: [[0, 0.6], [0.2, 1], [1, 0.3]], sortingLayer: 'ForegroundObjects', sortingOrder: 20,
  }) { position: [-2, 0.6] },
], position=[0, 0]);

local monster = kit.object('JellyMonster', [
  { type: 'Kivo.Planes.JellyMonster.JellyMonsterMediator', _mouth: 'Head/Mouth', _scalling: 'Stretch', _touchReaction: 'Head/Touch' },
  physics.box([20, 12], offset=[0, 4], trigger=true),
  { type: 'Kivo.Planes.JellyMonster.JellyMonsterBodySurveillance', _jellyRotation: 'Body', _minAngle: -60, _maxAngle: 60 },
  { type: 'Kivo.Planes.JellyMonster.JellyMonsterEating', _mouth: 'Head/Mouth', _duration: 0.8, _bodyFrontSortingGroup: 'Head', _cloudSortingGroup: 'Cloud', enabled: false },
  // Its stretch falls back 0.3 s after the swallow and takes 0.9 s more: longer than the 0.8 s pull, so taps count.
  { type: 'Kivo.Planes.JellyMonster.JellyMonsterLiberator', _delayToSetPlaneMode: 1.5, _bodyFrontSortingGroup: 'Head', _cloudSortingGroup: 'Cloud', enabled: false },
  { type: 'Kivo.Planes.JellyMonster.JellyMonsterParticle', _spitting: 'Head/Spit' },
  anim.animator({
    Idle: anim.loop(2, [anim.hide('Head/Face/jellyHead/jellyMouthOpen'), anim.show('Head/Face/jellyHead/jellySmile')]),
    Mouth: anim.once(0.25, [anim.show('Head/Face/jellyHead/jellyMouthOpen'), anim.hide('Head/Face/jellyHead/jellySmile')]) + anim.on('Mouth')
           + anim.event(0.02, 'PlayRandomSound'),
    Eat: anim.once(1, [anim.show('Head/Face/jellyHead/jellyMouthOpen', [[0, true], [0.5, false]]), anim.hide('Head/Face/jellyHead/jellySmile'),
                       anim.squash('Head/Face', 0.3)]) + anim.on('Eat') + anim.next('Full'),
    Full: anim.loop(1.6, [anim.stretch('Head/Face', [[0, 1], [0.5, 1.08], [1, 1]])]),
    Wiggle: anim.once(0.8, [anim.squash('Head/Face', 0.25)]) + anim.on('Wiggle') + anim.next('Full') + anim.event(0.02, 'PlayRandomSound'),
    Eject: anim.once(0.8, [anim.show('Head/Face/jellyHead/jellyMouthOpen', [[0, true], [0.6, false]]), anim.hide('Head/Face/jellyHead/jellySmile'),
                           anim.scale('Head/Face', [[0, 1], [0.2, 1.25], [0.5, 0.9], [1, 1]])]) + anim.on('Eject') + anim.next('Idle'),
  }),
  sound.source(volume=0.9),
  { type: 'Kivo.Planes.PlanesSound', clips: sound.clips(['jelly', 'gulp', 'slurp', 'boing']) },
], [
  kit.object('Cloud', group('Middle_1'), [
    art.object('jellyFoot', position=[0, 0.8], order=0, name='Foot', components=idle.breathe(0.06, 1.3)),
    art.object('jellyCloud', order=1, name='Puff', components=[idle.bob(0.1, 3)]),
  ]),
  kit.object('Body', position=[0, 1.6], children=kit.object('Neck', art.renderer('jellyNeck', order=2, sortingLayer='Middle_2'),
                                                            kit.object('NeckTop', position=[0, 0.25]), scale=[1, 0, 1])),
  head,
  kit.object('Stretch', [
    physics.box([12, 10], offset=[0, 5], trigger=true) { enabled: false },
    { type: 'Kivo.Planes.JellyMonster.JellyMonsterScalling', _mouth: 'Body/Neck/NeckTop', _jellyScale: 'Body/Neck', _duration: 0.6, _delay: 0.3, enabled: false },
  ], position=[0, 1.6]),
]);

{ monster: monster }
