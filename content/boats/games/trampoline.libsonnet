// A trampoline island: the hero ashore bounces on a sprung cloth. A tap above it adds a bounce and aims the next one
// where it falls; a finger may pull the hero down into the cloth and let go, or throw him.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local sea = import 'boats/sea/layout.libsonnet';
local jumper = import 'jumper.libsonnet';

local open = sea.waterLine;  // the height of an open island's origin in the world

{
  // `at` is the middle of the cloth at rest, `halfWidth` from there to the rim; `homes` the manifests of the islands
  // whose costumes the hero may wear (their packs come with this island), the first for any other boat.
  // The templates of the hero in the costumes of `homes`, for the island's `heroes`.
  heroes(homes):: [jumper.template(home) for home in homes],
  game(at, halfWidth, homes)::
    local clothY = open + at[1];
    [
      kit.object('Trampoline', [
        {
          type: 'TrampolineController',
          _heroController: 'Jumpers',
          _heroOffsetY: 0,  // the hero's origin is at its feet
          _trampolineMiddlePoint: 'Cloth',
          _trampolineFixedJoint: 'Cloth',
          _trampolineLinesController: '.',
          // The hero's room, about the trampoline: its height is the world's.
          _trampolineSafeArea: { x: 0, y: clothY + 2.2, width: 5.4, height: 7.4 },
        },
        sound.sound(clips=['boing', 'boing_2', 'boing_big', 'bounce', 'spring', 'jelly', 'jump', 'squeak']),
        {
          type: 'TrampolineLineShape',
          _trampolinePoint: 'Cloth',
          _hoverPoint: 'Hover',
          _middlePoint80: 'Middle80',
          _middlePoint20: 'Middle20',
          _lineRenderer80: 'Band80',
          _lineRenderer20: 'Band20',
          _halfWidth: halfWidth,
          _keyValueFactor80: 0.35,
          _keyValueFactor20: 0.7,
        },
      ], [
        // The cloth hangs on a stiff spring from a point above it, and carries the hero while he is on it.
        kit.object('Cloth', [
          physics.body(5, { gravityScale: 0, freezeX: true, freezeRotation: true }),
          physics.spring('../Hanger', frequency=3, dampingRatio=0.15, fields={ autoDistance: false, distance: 3 }),
          { type: 'FixedJoint', enabled: false },
        ]),
        kit.object('Hanger', physics.kinematic(), position=[0, 3]),
        // The bands of the cloth dip from the rim, a little above the cloth, to it.
        kit.object('Hover', position=[0, 0.3]), kit.object('Middle80', position=[0, 0.06]), kit.object('Middle20', position=[0, 0.2]),
        kit.object('Band80', render.line(width=4, color='#ee4548', order=-27)),
        kit.object('Band20', render.line(width=4, color='#ffd23f', order=-27)),
        kit.object('Jumpers', [{
          type: 'TrampolineHeroController',
          _trampolineController: '..',
          _heroOffsetY: 0,
          _trampolineMiddlePosition: clothY,
          _heroPosition: 'Home',
          _heroes: [{ heroPrefab: '@' + jumper.address(island.costume.name), garageType: island.type } for island in homes],
        }], kit.object('Home', position=[0, 2.2])),
        // Taps above the trampoline.
        kit.object('Air', position=[0, 3.6, 1], components=[
          physics.box([11, 8.4], trigger=true),
          { type: 'TrampolineInputController', trampolineController: '..' },
        ]),
      ], position=at),
    ],
  onOpened:: kit.bind('Trampoline', 'ShowIsland'),
  onClose:: kit.bind('Trampoline', 'HideIsland'),
}
