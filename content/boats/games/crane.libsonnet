// A crane island: a finger drags the crane's hook (or its trolley) to the stack of crates, where it takes one, and
// over the container ship, where it lets it fall; a swipe to the right sends the ship away with its load. The game's
// objects wake when the island first stands open, since the crane measures its reach in the world then.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local craneman = import 'craneman.libsonnet';

local parts = kit.sheet(import 'crane_parts.sheet');
local crates = ['box_red', 'box_blue', 'box_green', 'box_yellow'];
local crateAddress(kind) = 'boats/games/crates/' + kind;
local order = { ship: -27, crate: -26, hook: -25 };

{
  // Crates are named "Box…", which the crates that land on each other read.
  crateTemplates:: [
    kit.template(kit.object('Box_' + kind, layer='Default', components=[
      render.group(order.crate),
      physics.body(1, { angularDrag: 2 }),
      physics.box([1.1, 1.0], fields={ friction: 0.6, bounce: 0.1 }),
      sound.sound(clips=['knock_wood', 'knock_wood_2', 'thud', 'tumble_wood']),
    ], children=parts.object(kind, name='Picture')), crateAddress(kind))
    for kind in crates
  ],

  // `trolley` is where the trolley starts under the jib, `stack` the top of the crates' stack, `ship` the ship's
  // waterline amidships, `quay` the quay's top [from x, to x, y], `seat` the driver's; `homes` the manifests of the
  // islands whose costumes the driver may wear (their packs come with this island), the first for any other boat.
  // The templates of the hero in the costumes of `homes`, for the island's `heroes`.
  heroes(homes):: [craneman.template(home) for home in homes],
  game(trolley, stack, ship, quay, seat, reach, homes)::
    local hookStart = kit.add(trolley, [0, -3.3]);  // two below its rest, as the hook measures it
    [kit.object('Harbour Crane', [], [
      kit.object('Quay', position=[0, 0, 2], components=physics.boxAround([quay[0], quay[2] - 1, quay[1] - quay[0], 1], fields={ friction: 0.8 })),
      kit.object('BoxDestroyer', layer='Water', position=[0, 0, 2], components=physics.boxAround([quay[1] + 0.1, -3, 14, 2.9], trigger=true)),

      kit.object('Trolley', [
        parts.renderer('Trolley', order.hook),
        // Larger than the picture, for a child's finger: an eighth of the view's height where the view stands back most.
        physics.box([2.1, 2.1], [0, 0.1], trigger=true),
        { type: 'HookBase', _hook: '../Hook', _source: '.', _clip: sound.clip('ratchet') },
        sound.source('ratchet', volume=0.4),
      ], position=trolley),
      kit.object('Cable', [
        render.line(width=0.06, color='#4a4470', order=order.hook - 1),
        { type: 'Kivo.Utils.RopeSimulator.TautLine', _from: '../Trolley', _to: '../Hook' },
      ]),
      kit.object('Hook', [
        parts.renderer('CraneHook', order.hook),
        // Also what takes a crate; as wide as the trolley's box, for a finger.
        physics.circle(1.05, [0, -0.4], trigger=true),
        {
          type: 'Hook',
          shipContainer: '../Ship',
          blocksContainer: '../Stack',
          _blockPosition: 'Load',
          _craneHero: '../Driver',
          _hookBase: '../Trolley',
          _boundary: reach,
          _hookBaseMinX: reach.minX + 0.4,
          _source: '.',
          _clip: sound.clip('winch'),
        },
        sound.source('winch', volume=0.4),
      ], kit.object('Load', position=[0, -1.1]), position=hookStart),

      kit.object('Stack', [
        physics.box([1.6, 2.6], [0, -1], trigger=true),
        {
          type: 'CraneBlocks',
          hookDrag: '../Hook',
          _blockPrefabs: ['@' + crateAddress(kind) for kind in crates],
          _minPickUpDuration: 0.3,
          _pickUpPosition: 'Reach',
          _sound: '.',
        },
        sound.sound('pop'),
      ], kit.object('Reach', position=[0, 0.5]), position=stack),

      kit.object('Ship', [
        parts.renderer('Ship', order.ship),
        physics.kinematic(),
        physics.box([5.6, 3.2], [0, 2.7], trigger=true),
        { type: 'ShipContainer', _hook: '../Hook', _animator: '.', _xPositionOffset: 15, _sailAwayDuration: 6 },
        sound.sound('horn_ship', clips=['horn_ship', 'horn', 'nope']),
        anim.animator({
          Idle: anim.loop(3, anim.move('.', y=anim.wave(0.05))),
          Hello: anim.once(1, anim.squash('.', 0.04)) + anim.on('Hello') + anim.event(0, 'PlaySoundClip', 0) + anim.event(0.1, 'Play', part='Steam') + anim.next('Idle'),
          Funny: anim.once(0.8, anim.wiggle('.', 3)) + anim.on('Funny') + anim.event(0, 'PlaySoundClip', 1) + anim.next('Idle'),
          Sad: anim.once(1, anim.turn('.', [0, -3, 2, 0])) + anim.on('Sad') + anim.event(0, 'PlaySoundClip', 2) + anim.next('Idle'),
        }),
      ], [
        kit.object('Platform Ship', position=[0, 0.6], components=physics.box([5.7, 1.0], fields={ friction: 0.9 })),
        particles.smoke('Steam', particles.burst(12) + { sortingOrder: order.ship + 1 }) { position: [2.2, 3.6] },
      ], position=ship),
      // Where the moored ship is swiped: apart from the ship's body, whose colliders are all the ship's own.
      kit.object('Swipe', position=kit.add(ship, [0, 1.6]), components=[physics.box([6, 4], trigger=true), { type: 'ShipSwipe', _ship: '../Ship' }]),

      kit.object('Driver', [{
        type: 'CraneHero',
        _heroDatum: [{ heroPrefab: '@' + craneman.address(island.costume.name), garageType: island.type } for island in homes],
      }], position=seat),
    ], active=false)],

  // What the quay's game covers, for `route.island`'s `frame`: the moored ship, and the hook at the end of its reach.
  frame(ship, reach):: [0, std.max(ship[0] + parts.extent('Ship')[0] + parts.extent('Ship')[2], reach.maxX + 0.6) + route.margin],

  onOpened:: kit.setActive('Harbour Crane', true) + kit.bind('Harbour Crane/Driver', 'EnableHero'),
  onClose:: kit.bind('Harbour Crane/Trolley', 'ResetOnIslandClose') + kit.bind('Harbour Crane/Ship', 'ResetShip') + kit.bind('Harbour Crane/Driver', 'DisableHero') + kit.setActive('Harbour Crane', false),
}
