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

local hero = {
  // The hero, in the costume of the boat's home, stands in for the one in the boat while the island is open.
  fisher(at, homes):: kit.object('Fisher', [{
    type: 'Kivo.Boats.MiniGames.Fishing.FishingHero',
    _fishingRodPosition: '../RodStand',
    _heroDatum: [{ heroPrefab: '@' + fisher.address(island.costume.name), garageType: island.type } for island in homes],
  }], position=at, rotation=[0, 180, 0]),
};

// The game's objects. `rodTip` is where the tip of the resting rod is, `hold` the offsets of the way from the float's
// rest to where the catch leaves it, `held` what holds the rod (a path from the rod's stand), `box` whether the catch
// goes to a fishing box of the island rather than to the hold.
local objects(rodTip, hold, kinds, junk, box, held, controller, children) =
  local rest = kit.add(rodTip, [0, -1.55]);
  local gripToTip = tackle.place('Tip', 'Rod');
  local stand = kit.add(rodTip, [-gripToTip[0], -gripToTip[1]]);
  [
    kit.object('Fishing', [
      {
        type: 'Kivo.Boats.MiniGames.Fishing.FishingContentController',
        fishingHook: 'Hook',
        fishingArea: 'Water',
      } + controller,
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
          _collectingObjects: ['@' + catches.address(kind, box) for kind in kinds],
          _penalizingObjects: ['@' + catches.address(kind) for kind in junk],
        },
      ], std.flatMap(function(i) [
        kit.object('Lane%dLeft' % i, position=[laneLeft, lanes[i].y]),
        kit.object('Lane%dRight' % i, position=[laneRight, lanes[i].y]),
      ] + slotsOf(i), std.range(0, std.length(lanes) - 1))),  // switched off as the game starts

      // Where the rod rests while nobody holds it, or the paw that holds it.
      kit.object('RodStand', position=stand, components={ type: 'Kivo.Boats.MiniGames.Fishing.FishingRodPosition', rodPosition: held }),
      kit.object('Rod', [
        tackle.renderer('Rod', order.tackle - 1),
        { type: 'Kivo.Boats.MiniGames.Fishing.FishingRod', _fishingRodTransform: '../RodStand' },
      ], kit.object('Tip', position=gripToTip), position=stand),
      kit.object('Line', [
        render.line(width=0.035, color='#fff6dc', order=order.tackle - 1),
        { type: 'Kivo.Utils.RopeSimulator.TautLine', _from: '../Rod/Tip', _to: '../Hook' },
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
    ] + children),
  ];

{
  // The hero fishes from `fisherAt`, in a costume of `homes`: the manifests of the islands whose pack is sure to be
  // there whenever this island is, since the fisher's templates are loaded with it. The first serves any other boat.
  // The catch goes to the boat's hold. `kinds` and `junk` name what the lanes carry (catch.libsonnet).
  // The templates of the hero in the costumes of `homes`, for the island's `heroes`.
  heroes(homes):: [fisher.template(home) for home in homes],
  game(fisherAt, rodTip, hold, homes, kinds=catches.fish, junk=catches.junk)::
    objects(rodTip, hold, kinds, junk, false, '.', { _onStart: kit.bind('Fisher', 'RebindAnimator') }, [hero.fisher(fisherAt, homes)]),
  // Bound to the island's onOpened, since the game reads where the rod's tip and the lanes' ends are.
  onOpen:: kit.bind('Fishing/Fisher', 'EnableHero') + kit.bind('Fishing/Rod', 'Initialize') + kit.bind('Fishing', 'EnableFishing'),
  onClose:: kit.bind('Fishing', 'DisableFishing') + kit.bind('Fishing/Rod', 'ResetObject') + kit.bind('Fishing/Fisher', 'DisableHero'),

  // An island's own fisher holds the rod in `paw` (a path from Fishing/RodStand), and the catch goes into the island's
  // fishing box (`box`, below). The boat stays as it is, and its hero in it.
  boxGame(rodTip, hold, paw, kinds=catches.fish, junk=catches.junk)::
    objects(rodTip, hold, kinds, junk, true, paw, { _rotateBoatOnEnter: false, _onStart: kit.bind('Rod', 'Initialize') }, []),
  boxOpen:: kit.bind('Fishing', 'EnableFishing'),
  boxClose:: kit.bind('Fishing', 'DisableFishing'),

  // What makes a part of the island the box that keeps the catch: `inside` is where things land.
  box(inside):: {
    layer: 'CargoZone',
    components: [
      physics.box([2, 1.4], [0, 0.6], trigger=true),
      { type: 'Boats.MiniGames.Fishing.FishingBox', _dropTransform: inside, _animator: '.' },
      sound.sound('knock_wood'),
      anim.animator({
        Idle: anim.state(),
        Drop: anim.once(0.5, anim.squash('.', 0.12)) + anim.on('Drop', fade=0.02) + anim.event(0, 'PlaySound') + anim.next('Idle'),
      }),
    ],
  },
  // The island's own fisher, who acts out each moment of the catch: `rod` is the arm that holds the rod, and
  // its body is `Trunk`, with `Muzzle`, its head, in it.
  bear(rod):: {
    components: [
      { type: 'Kivo.Boats.MiniGames.Fishing.BearFishingHero', _animator: '.' },
      anim.animator({
        local back = anim.next('Idle', fade=0.2),
        local calm = anim.to('Swing', 'Swing') + anim.to('Try', 'Try'),
        Idle: anim.loop(3.6, [anim.breathe('Trunk', 0.025, 2), anim.sway('Trunk/Muzzle', 3), anim.sway(rod, 2)]) + calm,
        Swing: anim.loop(0.8, [anim.turn('Trunk', [0, -6, -4, -6, 0]), anim.turn(rod, [0, -14, -10, -14, 0])]) + anim.to('Caught', 'Caught') + anim.to('Idle', [], at=3, fade=0.3),
        Caught: anim.once(0.7, [anim.hop('Trunk', 0.3), anim.turn(rod, [0, -20, 0])]) + anim.to('Cheer', ['Fun', 'Random == 0']) + anim.to('Laugh', 'Fun') + back,
        Cheer: anim.once(1, [anim.hop('Trunk', 0.4), anim.wiggle('Trunk/Muzzle', 8)]) + calm + back,
        Laugh: anim.once(1, [anim.squash('Trunk', 0.08), anim.wiggle('Trunk/Muzzle', 12)]) + calm + back,
        Try: anim.loop(0.8, anim.turn('Trunk', [0, -5, -3, -5, 0])) + anim.to('Sad', 'Sad') + anim.to('Idle', [], at=3, fade=0.3),
        Sad: anim.once(1.6, [anim.turn('Trunk/Muzzle', [0, -14, -14, -10, 0]), anim.stretch('Trunk', [[0, 1], [0.3, 0.94], [0.8, 0.94], [1, 1]])]) + calm + back,
      }, parameters={ Random: 'int', Fun: 'trigger', Caught: 'trigger', Sad: 'trigger' }),
    ],
  },
}
