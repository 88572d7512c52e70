// The islands between the pumpkin bay's port and its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local kinds = import 'boats/cargo/kinds.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local potion = import 'boats/games/potion/potion.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local hop = anim.once(0.7, anim.hop('.'));
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };
local bobbing(seconds) = anim.loop(seconds, [anim.move('.', y=anim.wave(0.12)), anim.sway('.', 3)]);

local patch = route.island(
  'IslandPumpkinPatch',
  kit.sheet(import 'patch.sheet'),
  voice=sound.animal('cat'),
  goods={
    CrateLeft: route.shelf(['pumpkin']),
    CrateRight: route.shelf(['pumpkin', 'apple']),
    Cart: route.shelf(['candy', 'watermelon']),
  },
  toys={
    Scarecrow: swaying('rustle', 3) + { burst: particles.leaves('Leaves') { position: [0, 3] } },
    BigPumpkin: { sound: 'boing_big', idle: anim.loop(2.2, anim.breathe('.', 0.04)), tapped: anim.once(0.8, [anim.squash('.', 0.2), anim.hop('.', 0.6)]), burst: particles.stars('Stars') { position: [0, 1] } },
    Barn: { sound: sound.animal('hen'), tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.puff('Hay') { position: [3.3, 4.2] } },
  },
);

// Little ghosts peep out of the attic; the house laughs when it is tapped.
local ghosthouse = route.island(
  'IslandGhostHouse',
  kit.sheet(import 'ghosthouse.sheet'),
  voice=sound.animal('owl'),
  goods={
    ShelfLeft: route.shelf(['lantern', 'candy']),
    ShelfRight: route.shelf(['cupcake', 'lollipop']),
    Doorstep: route.dispenser(['pumpkin', 'doughnut', 'candy']),
  },
  toys={
    House: { sound: sound.voice('giggle'), tapped: anim.once(0.8, [anim.squash('.', 0.08), anim.wiggle('.', 3)]), burst: particles.twinkle('Glow') { position: [1.3, 3] } },
    Bats: { sound: 'flap', idle: bobbing(1.8), tapped: anim.once(0.8, anim.hop('.', 1.2)) },
    Gravestone: { sound: 'knock_stone', tapped: anim.once(0.6, anim.wiggle('.', 8)) },
  },
  parts={ Attic: { components: anim.idle.sway(4, 2.2) } },
  foot=['#a99cd8', '#8a7cc0'],
);

local candyshop = route.island(
  'IslandCandyShop',
  kit.sheet(import 'candyshop.sheet'),
  voice=sound.animal('mouse'),
  goods={
    Counter: route.shelf(['lollipop', 'cupcake', 'candy']),
    Chute: route.chute(['candy', 'doughnut']),
  },
  toys={
    LollyLeft: swaying('boing', 3),
    LollyRight: swaying('boing_2', 4),
    Jars: { sound: 'knock_glass', tapped: anim.once(0.7, anim.squash('.', 0.12)), burst: particles.confetti('Sprinkles', particles.burst(24)) { position: [0, 1], scale: 0.5 } },
  },
  ground=0.8,
  foot=['#f0c89a', '#d9a878'],
);

local owltree = route.island(
  'IslandOwlTree',
  kit.sheet(import 'owltree.sheet'),
  voice=sound.animal('owl_2'),
  goods={
    Basket: route.shelf(['pumpkin', 'lantern']),
    Stump: route.slot('gem'),
  },
  toys={
    Cauldron: { sound: 'bubbles', idle: anim.loop(1.4, anim.breathe('.', 0.03)), tapped: anim.once(0.8, [anim.squash('.', 0.15), anim.wiggle('.', 5)]), burst: particles.stars('Sparks') { position: [0, 1.2] } },
    Lanterns: swaying('chime', 4),
  },
  parts={ Brew: { children: particles.bubbles('Bubbles', behind { rateOverTime: 3 }) } },
  foot=['#9fd68a', '#72b870'],
);

// A pumpkin pinata hangs between two curly trees: each tap knocks it to the other side, and every so many taps sweets
// and toys fly out onto the moss, to be carried to the hold like any cargo.
local pinata =
  local art = kit.sheet(import 'pinata.sheet');
  local hook = art.part('Pinata').position;
  route.island(
    'IslandPinata',
    art,
    voice=sound.animal('frog'),
    goods={ Table: route.shelf(['cupcake', 'candy']) },
    toys={
      TreeLeft: swaying('rustle', 3),
      TreeRight: swaying('rustle', 3),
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
        kit.object('Toys', [{ type: 'PinataToyShoot', _prefabs: ['@' + kinds.address(kind) for kind in ['candy', 'lollipop', 'pumpkin', 'lantern', 'ball']] }], position=[0, -2.26]),
        particles.confetti('Confetti', particles.burst(24) + { sortingOrder: route.orders.front }) { position: [0, -2.26] },
        particles.stars('Stars', { sortingOrder: route.orders.front }) { position: [0, -2.26] },
        particles.puff('Burst', particles.burst(10) + { sortingOrder: route.orders.front }) { position: [0, -2.26] },
      ], position=hook + [-0.1], layer='Fingers'),
    ],
    onOpen=kit.bind('PinataBody', 'SetOnIsland'),
    onClose=kit.bind('PinataBody', 'SetNotOnIsland'),
  );

// The professor's boiler came last, and keeps to the end of the route.
local professor = potion.island('IslandPotion') { window:: [870, 950] };

route.route(cargo.islandList('halloween'), (import '../island.libsonnet').port, [patch, ghosthouse, candyshop, pinata, owltree, professor])
