// A fishing island: fish and junk swim along lanes in the water before it, and the hero on the jetty fishes for the
// boat with the island's rod. A tap on the water casts the float there and reels it back; a finger on the float drags
// it about. A fish on the hook is swung into the boat's hold (or `box`, a marker of the island whose box keeps the
// catch); junk is shown to the hero and dropped back. `fisher` is the marker where the hero stands, facing the sea.
local kit = import 'lib/kit.libsonnet';
local anim = import 'lib/animation.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local fisher = import 'fisher.libsonnet';
local catches = import 'catch.libsonnet';

local tackle = kit.sheet(import 'tackle.sheet');
local order = { fish: route.orders.seabed - 1, tackle: -3 };

// Lanes in the island's space: their heights, their way, and how many slots each carries. Their ends lie out of
// sight: off the screen's left edge, even at 21:9, and behind the island's foot, in front of which the fish never swim.
// The highest passes under the reach of a laden boat at the berth, so that a tap on a fish casts rather than horns.
local lanes = [
  { y: -1.6, direction: 'Right', slots: 4 },
  { y: -2.25, direction: 'Left', slots: 3 },
  { y: -2.9, direction: 'Right', slots: 3 },
];
local laneLeft = -19.5, laneRight = -3.4;

local slotsOf(i) =
  local lane = lanes[i], step = (laneRight - laneLeft) / lane.slots;
  [kit.object('Slot%d_%d' % [i, k], position=[laneLeft + step * (k + 0.5) + 0.7 * i, lane.y], components={
    type: 'Kivo.Boats.MiniGames.Fishing.FishingSlot',
    fishingAreaController: '..',
    lineIndex: i,
  }) for k in std.range(0, lane.slots - 1)];
local slotNames = std.flatMap(function(i) [slot.name for slot in slotsOf(i)], std.range(0, std.length(lanes) - 1));

{
  // `rodTip` is where the tip of the resting rod is, `hold` the offsets of the way from the float's rest to where
  // the catch leaves it. `kinds` and `junk` name what the lanes carry (catch.libsonnet).
  // `homes` are the manifests of the islands whose costumes the fisher may wear: only those whose pack is sure to be
  // there whenever this island is, since the fisher's templates are loaded with it. The first serves any other boat.
  game(fisherAt, rodTip, hold, homes, box=null, kinds=catches.fish, junk=catches.junk)::
    local rest = kit.add(rodTip, [0, -1.55]);
    local gripToTip = tackle.place('Tip', 'Rod');
    [
      kit.object('Fishing', [
        {
          type: 'Kivo.Boats.MiniGames.Fishing.FishingContentController',
          fishingHook: 'Hook',
          fishingArea: 'Water',
          _onStart: kit.bind('Fisher', 'RebindAnimator'),
        },
      ], [
        // The water that a finger taps, with its lanes.
        kit.object('Water', [
          physics.boxAround([laneLeft, -3.8, laneRight - laneLeft, 3.7], trigger=true),
          {
            type: 'Kivo.Boats.MiniGames.Fishing.FishingAreaController',
            fishingHook: '../Hook',
            _collider: '.',
            movementLines: [
              { lineIndex: i, leftEdgePoint: 'Lane%dLeft' % i, rightEdgePoint: 'Lane%dRight' % i, direction: lanes[i].direction }
              for i in std.range(0, std.length(lanes) - 1)
            ],
            slots: slotNames,
            _objectHorizontalSpeed: 1.4,
            _upDownDistance: 0.22,
            _upDownDuration: 1.6,
            _upDownDurationDeviation: 0.3,
            _collectingObjects: ['@' + catches.address(kind, box != null) for kind in kinds],
            _penalizingObjects: ['@' + catches.address(kind) for kind in junk],
          },
        ], std.flatMap(function(i) [
          kit.object('Lane%dLeft' % i, position=[laneLeft, lanes[i].y]),
          kit.object('Lane%dRight' % i, position=[laneRight, lanes[i].y]),
        ] + slotsOf(i), std.range(0, std.length(lanes) - 1))),  // switched off as the game starts

        // Where the rod rests while nobody holds it, which the hero's paw replaces.
        kit.object('RodStand', position=kit.add(rodTip, [-gripToTip[0], -gripToTip[1]]), components={
          type: 'Kivo.Boats.MiniGames.Fishing.FishingRodPosition', rodPosition: '.',
        }),
        kit.object('Rod', [
          tackle.renderer('Rod', order.tackle - 1),
          { type: 'Kivo.Boats.MiniGames.Fishing.FishingRod', _fishingRodTransform: '../RodStand' },
        ], kit.object('Tip', position=gripToTip), position=kit.add(rodTip, [-gripToTip[0], -gripToTip[1]])),
        kit.object('Line', [
          render.line(width=0.035, color='#fff6dc', order=order.tackle - 1),
          { type: 'Kivo.Boats.MiniGames.Fishing.FishingLine', _from: '../Rod/Tip', _to: '../Hook' },
        ]),

        kit.object('Hook', [
          physics.kinematic({ gravityScale: 0 }),
          {
            type: 'Kivo.Boats.MiniGames.Fishing.FishingDraggableHook',
            hookTrigger: 'HookTrigger',
            rigid: '.',
            _rodBasePoint: '../Rod/Tip',
            _hookBasePoint: '.',
            _hookRotationSpeed: 6,
            _maxMoveDuration: 1.4,
            _defaultResetDuration: 0.6,
            // Below the rod's tip and left of it, where the water and the lanes are.
            _boundary: { minXY: [-12.5, -7.8], maxXY: [2.6, -1.2] },
            _dropWaypointsOffset: hold,
            _source: 'Reel',
            sound: '.',
          },
          sound.sound('ta_da', clips=['splash_small', 'splash', 'plop']),
        ], [
          tackle.object('Hook', order=order.tackle, name='Float', components=anim.idle.bob(0.03)),
          kit.object('HookTrigger', position=[-0.16, -1.5], components=physics.circle(0.42, trigger=true) { enabled: false }),
          // What a finger finds: the float and the hook, generously.
          kit.object('Grip', layer='Stowed', position=[0, -0.8], components=physics.circle(0.95, trigger=true)),
          kit.object('Reel', components=sound.source('winch', volume=0.5, loop=true)),
        ], position=rest, layer='Default'),

        // The hero, in the costume of the boat's home, stands in for the one in the boat while the island is open.
        kit.object('Fisher', [{
          type: 'Kivo.Boats.MiniGames.Fishing.FishingHero',
          _fishingRodPosition: '../RodStand',
          _heroDatum: [
            { heroPrefab: '@' + fisher.address(island.costume.name), garageType: island.type }
            for island in homes
          ],
        }], position=fisherAt, rotation=[0, 180, 0]),
      ]),
    ],

  // Bound to the island's onOpened, since the game reads where the rod's tip and the lanes' ends are.
  onOpen:: kit.bind('Fishing/Fisher', 'EnableHero') + kit.bind('Fishing/Rod', 'Initialize') + kit.bind('Fishing', 'EnableFishing'),
  onClose:: kit.bind('Fishing', 'DisableFishing') + kit.bind('Fishing/Rod', 'ResetObject') + kit.bind('Fishing/Fisher', 'DisableHero'),
}
