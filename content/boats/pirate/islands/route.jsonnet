// The islands between the pirates' port and its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local kinds = import 'boats/cargo/kinds.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local fishing = import 'boats/games/fishing.libsonnet';
local crane = import 'boats/games/crane.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local fluttering = { components: anim.player(1.3, [anim.sway('.', 5), anim.scale('.', x=anim.wave(0.07, 1))]) };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

local jungle = route.island(
  'IslandJungle',
  kit.sheet(import 'jungle.sheet'),
  voice=sound.animal('monkey'),
  goods={
    StallLeft: route.shelf(['banana']),
    StallMiddle: route.shelf(['pineapple', 'watermelon']),
    StallRight: route.shelf(['coconut', 'strawberry']),
  },
  toys={
    Volcano: { sound: 'firework', tapped: anim.once(0.7, anim.squash('.', 0.08)), burst: particles.stars('Eruption', { spread: 90 }) { position: [0, 5.7] } },
    // The tree drops its coconut on the first shake only: the nut leaves the tree as it falls.
    Tree: swaying('rustle', 1) + { tapped+: anim.event(0.1, 'SetActive', true, 'Nut', optional=true), children: route.windfall('Nut', 'coconut', [0.7, 5.5]) },
    Ferns: swaying('rustle', 4),
    Frog: { sound: sound.animal('frog'), idle: anim.loop(1.6, anim.breathe('.', 0.07)), tapped: anim.once(0.8, anim.hop('.', 1.4)) },
  },
  parts={ Crater: { children: particles.smoke('Puffs', behind { startColor: '#fbeef5' }) } },
);

local wreck = route.island(
  'IslandWreck',
  kit.sheet(import 'wreck.sheet'),
  voice=sound.animal('alien'),
  goods={
    PlankLeft: route.shelf(['bottle', 'spyglass', 'anchor']),
    PlankRight: route.shelf(['starfish', 'shell', 'cheese']),
    Pearl: route.slot('pearl'),
  },
  toys={ Sail: swaying('flap', 2), Lantern: swaying('ding', 8), Coral: swaying('bubbles', 3) },
  parts={
    Flag: fluttering,
    Clam: { components: anim.idle.breathe(0.05) },
    Hole: { children: particles.bubbles('Bubbles', behind { rateOverTime: 1.5 }) },
  },
  ground=0.7,
  foot=['#68b9bd', '#4f9cb0'],
);

local fort = route.island(
  'IslandFort',
  kit.sheet(import 'fort.sheet'),
  voice=sound.animal('bear'),
  goods={
    Rack: route.shelf(['cannonball', 'ball']),
    Keg: route.shelf(['apple', 'doughnut']),
    Box: route.shelf(['drum', 'key', 'spyglass']),
  },
  toys={
    Cannon: {
      sound: 'cannon',
      idle: anim.loop(3, anim.sway('.', 2)),
      tapped: anim.once(0.7, [anim.squash('.'), anim.move('.', x=[[0, 0], [0.15, 0.4], [1, 0]])]),
      burst: particles.confetti('Shot', particles.burst(50) { direction: 145, spread: 40 }) { position: [-1.3, 1.2], scale: 0.8 },
    },
    Bell: swaying('bell_ship', 6),
  },
  parts={ Flag: fluttering },
  foot=['#a79ec4', '#867cab'],
);

local cove = route.island(
  'IslandCove',
  kit.sheet(import 'cove.sheet'),
  voice=sound.animal('parrot'),
  goods={
    ChestLeft: route.shelf(['coin', 'key']),
    ChestRight: route.shelf(['gem', 'lollipop']),
    Cushion: route.slot('crown'),
  },
  toys={
    Skull: { sound: 'boing_big', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.stars('Stars') { position: [0, 4] } },
    Palm: swaying('rustle', 3) { burst: particles.leaves('Leaves') },
    Crystals: { sound: 'chime', idle: anim.loop(2, anim.pulse('.', 0.04)), burst: particles.twinkle('Twinkle') { position: [0, 0.7] } },
  },
  parts={ Lid: { components: anim.idle.breathe(0.04) }, Glint: { children: particles.sparkle('Sparkles', behind { rateOverTime: 4 }) } },
  ground=0.7,
);

// A party on a sandbar. Each tap knocks the star pinata up and to the other side; every so many taps toys fly out of
// it onto the sand, for the hold like any other cargo, and the hero cheers.
local pinata =
  local art = kit.sheet(import 'pinata.sheet');
  local hook = art.part('Pinata').position;
  route.island(
    'IslandPinata',
    art,
    voice=sound.animal('pig'),
    goods={ Table: route.shelf(['cupcake', 'doughnut']) },
    toys={
      PalmLeft: swaying('rustle', 3),
      PalmRight: swaying('rustle', 3),
      Bunting: { sound: 'flap', idle: anim.loop(3, anim.sway('.', 0.6)), tapped: anim.once(0.8, anim.wiggle('.', 2)), burst: particles.confetti('Confetti', particles.burst(20)) { position: [1.5, 5.6], scale: 0.5 } },
    },
    parts={ Pinata: { omit: true } },
    children=[
      kit.object('Hook', [physics.kinematic()], position=hook + [-0.1]),
      kit.object('PinataBody', [
        physics.body(1, { gravityScale: 1, linearDrag: 0.6, angularDrag: 2 }),
        physics.circle(1.25, [0, -2.26]),
        physics.hinge([0, 0], '../Hook'),
        { type: 'PinataController', _sound: '.', _pinataToy: 'Toys', _touchForce: 230, _timeBetweenClicks: 0.3, _hitParticle: 'Confetti', _superHitParticle: 'Stars', _squareParticle: 'Burst', _animator: '.' },
        sound.sound('party_horn', clips=['bonk', 'boing', 'pop_2', 'drum']),
        { type: 'TapGesture', onTap: kit.bind('.', 'PinataClick') + kit.bind('..', 'Open') },
        anim.animator({
          Idle: anim.loop(2.6, anim.breathe('Art', 0.03)),
          OnHit: anim.once(0.5, anim.squash('Art', 0.2)) + anim.next('Idle'),
          SuperHit: anim.once(0.8, [anim.wiggle('Art', 14), anim.squash('Art', 0.3)]) + anim.next('Idle'),
        }),
      ], [
        kit.object('Art', children=art.object('Pinata', order=route.orders.land)),
        kit.object('Toys', [{ type: 'PinataToyShoot', _prefabs: ['@' + kinds.address(kind) for kind in ['ball', 'duck', 'starfish', 'crown', 'drum']] }], position=[0, -2.26]),
        particles.confetti('Confetti', particles.burst(24) + { sortingOrder: route.orders.front }) { position: [0, -2.26] },
        particles.stars('Stars', { sortingOrder: route.orders.front }) { position: [0, -2.26] },
        particles.puff('Burst', particles.burst(10) + { sortingOrder: route.orders.front }) { position: [0, -2.26] },
      ], position=hook + [-0.1], layer='Fingers'),
    ],
    onOpen=kit.bind('PinataBody', 'SetOnIsland'),
    onClose=kit.bind('PinataBody', 'SetNotOnIsland'),
  );

// An old bear fishes from the rock; a tap on the water or a finger on the float sends his line, and what he catches he
// swings into his wicker basket, where the child may take it for the boat.
local bearCove = route.island(
  'IslandFishingBox',
  kit.sheet(import 'bear_cove.sheet'),
  voice=sound.animal('seagull'),
  goods={ Picnic: route.shelf(['apple', 'cupcake']) },
  toys={
    Tent: { sound: 'flap', idle: anim.loop(4, anim.sway('.', 0.8)), tapped: anim.once(0.8, [anim.wiggle('.', 4), anim.squash('.', 0.06)]) },
    Fire: { sound: 'fire', tapped: anim.once(0.6, anim.squash('.', 0.15)), burst: particles.sparkle('Sparks', particles.burst(16)) { position: [0, 1.2] } },
    Sign: { sound: 'knock_wood', idle: anim.loop(3, anim.sway('.', 1.5)), tapped: anim.once(0.8, anim.wiggle('.', 8)) },
  },
  parts={
    Bear: fishing.bear('Trunk/ArmNear'),
    Basket: fishing.box('Inside'),
    Inside: { tag: 'Objects' },
    Kettle: { components: anim.idle.bob(0.02) },
    Fire: { children: particles.smoke('Smoke', behind { startColor: '#f4f1fb' }) { position: [0, 2.1], scale: 0.6 } },
  },
  foot=['#a79ec4', '#867cab'],
  children=fishing.boxGame(rodTip=[-7.2, 5.94], hold=[[2.0, 1.0], [4.0, -0.6]], paw='../../Scenery/Bear/Trunk/ArmNear/Paw'),
  onOpened=fishing.boxOpen,
  onClose=fishing.boxClose,
);

// A harbour quay: a big crane lifts crates from the stack onto a container ship, which sails away with its load at a
// swipe and comes back empty. The hero drives the crane from its cabin; an otter docker minds the snacks.
local harbour =
  local ship = [4.5, 0.05], reach = { minX: -3.5, maxX: 7.6, minY: -3.3, maxY: 0.6 };
  route.island(
    'Crane',
    kit.sheet(import 'crane.sheet'),
    voice=sound.animal('mouse'),
    goods={ Snacks: route.shelf(['doughnut', 'apple']) },
    toys={
      Drum: { sound: 'drum', tapped: anim.once(0.6, anim.squash('.', 0.15)) },
    },
    parts={ CabinFront: { order: -29 }, Jib: { components: anim.idle.sway(0.3, 5) } },
    ground=-3,  // the quay bears the crates; beside it they sink
    foot=['#a79ec4', '#867cab'],
    frame=crane.frame(ship, reach),
    children=crane.game(
      trolley=[-1.2, 5.75],
      stack=[-4.4, 3.2],
      ship=ship,
      quay=[-6, 1.5, 0.9],
      seat=[-1.2, 5.0],
      reach=reach,
      homes=[import '../island.libsonnet'],
    ),
    heroes=crane.heroes([import '../island.libsonnet']),
    onOpened=crane.onOpened,
    onClose=crane.onClose,
  );

// Two palms on a sandy island: the child dresses the tall one with the trinkets that hang on the little one. It came
// last, and keeps to the end of the route.
local palms = (import 'boats/games/palm/palm.libsonnet').island([import '../island.libsonnet']) { window:: [870, 990] };

route.route(cargo.islandList('pirate'), (import '../island.libsonnet').port, [jungle, wreck, fort, cove, bearCove, pinata, harbour, palms])
