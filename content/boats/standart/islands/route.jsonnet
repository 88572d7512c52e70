// The islands between the seaport and its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local fishing = import 'boats/games/fishing.libsonnet';
local trampoline = import 'boats/games/trampoline.libsonnet';
local helicopter = import 'boats/games/helicopter.libsonnet';
local elephant = import 'boats/games/elephant/elephant.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local hop = anim.once(0.7, anim.hop('.'));

local farm = route.island(
  'IslandFarm',
  kit.sheet(import 'farm.sheet'),
  voice=sound.animal('mouse'),
  goods={
    Bough: route.shelf(['apple']),
    LeftBasket: route.shelf(['carrot', 'cheese']),
    RightBasket: route.shelf(['strawberry', 'watermelon']),
  },
  toys={
    Sails: { sound: 'ratchet', idle: anim.loop(9, anim.spin('.', -1)), tapped: anim.once(1.6, anim.turn('.', [0, -720])) },
    Crown: { sound: 'rustle', idle: anim.loop(4, anim.sway('.', 2)), tapped: anim.once(0.8, anim.wiggle('.', 6)), burst: particles.leaves('Leaves') { position: [0, 1] } },
    Hen: { sound: sound.animal('hen'), idle: anim.loop(3, anim.during(0.5, 0.8, anim.turn('.', [0, 30, 12, 30, 0]))), tapped: hop },
  },
);

// It stands alone: the places beside it stay empty.
local lighthouse = kit.extend(route.island(
  'IslandLighthouse',
  kit.sheet(import 'lighthouse.sheet'),
  voice=sound.animal('seal'),
  goods={
    LeftBench: route.shelf(['lifebuoy', 'duck']),
    RightBench: route.shelf(['spyglass', 'bottle']),
    Barrel: route.shelf(['anchor', 'apple', 'cheese']),
  },
  toys={
    Tower: { sound: 'horn_ship', tapped: anim.once(0.8, anim.squash('.', 0.06)), burst: particles.twinkle('Flash') { position: [0, 4.8] } },
    Gull: { sound: sound.animal('seagull'), idle: anim.loop(2.6, anim.breathe('.', 0.05)), tapped: hop },
  },
  parts={
    Beam: { components: anim.player(7, anim.flip('.', anim.linear([0, 360]))) },
    Bunting: { components: anim.idle.bob(0.04) },
    Smoke: { children: particles.smoke('Puffs', behind) { scale: 0.7 } },
  },
  foot=['#a3a5cf', '#8386b8'],
), { type: 'BigIsland', isBigIsland: true });

local iceberg = route.island(
  'IslandIceberg',
  kit.sheet(import 'iceberg.sheet'),
  voice=sound.animal('penguin'),
  goods={
    Top: route.chute(['ice_lolly', 'strawberry']),
    LeftTub: route.shelf(['ice_cream']),
    RightTub: route.shelf(['ice_lolly', 'lollipop']),
  },
  toys={
    Cone: { sound: 'jelly', idle: anim.loop(3.4, anim.sway('.', 2)), tapped: anim.once(0.9, [anim.wiggle('.', 8), anim.squash('.', 0.15)]), burst: particles.stars('Stars') { position: [0, 3] } },
    Snowman: { sound: 'boing', idle: anim.loop(3, anim.sway('.', 3)), tapped: hop, burst: particles.puff('Powder') },
  },
  parts={ Snow: { children: particles.snow('Flakes', behind { radius: 5.5, rateOverTime: 4, startLifetime: [4, 5] }) } },
  foot=['#b5e3fa', '#7fc2ee'],
);

local beach = route.island(
  'IslandBeach',
  kit.sheet(import 'beach.sheet'),
  voice=sound.animal('hippo'),
  goods={
    TowelLeft: route.shelf(['ball', 'duck']),
    TowelMiddle: route.dispenser(['bucket', 'starfish', 'shell']),
    TowelRight: route.shelf(['watermelon', 'coconut']),
  },
  toys={
    Castle: { sound: 'ta_da', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.confetti('Confetti', particles.burst(30)) { position: [0, 4], scale: 0.6 } },
    Parasol: { sound: 'flap', idle: anim.loop(4, anim.sway('.', 1.2)), tapped: anim.once(0.9, anim.wiggle('.', 7)) },
    Crab: { sound: sound.animal('crab'), idle: anim.loop(5, [anim.move('.', x=anim.wave(0.5)), anim.sway('.', 4, 10)]), tapped: hop },
  },
  parts={ Kite: { components: anim.idle.sway(4, 5) }, Pennant: { components: anim.idle.sway(8, 1.4) } },
  ground=0.7,
);

// Snowmen peep out of the bank's three holes, one at a time; a tapped one ducks down with a puff of snow, and another
// pops up from a different hole. The snowmen stand at rest while the island is closed.
local snowmen =
  local art = kit.sheet(import 'snowmen.sheet');
  local holes = ['SnowmanA', 'SnowmanB', 'SnowmanC'];
  local snowman = {
    components: [
      physics.boxAround([-0.62, 0, 1.24, 2.5], trigger=true),
      { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'Tap') + kit.bind('../../..', 'Open') },
      {
        type: 'Kivo.Boats.MiniGames.SnowmanHit.SnowmanHitItem',
        _moveOffset: [0, -1.98],
        _moveUpTime: 0.45,
        _moveDownTime: 0.3,
        _onHideAction: kit.bind('.:Animator', 'SetTrigger', 'Tap') + kit.bind('.', 'PlayRandomSound') + kit.bind('Powder', 'Play'),
      },
      sound.sound(clips=['boing', 'boing_2', 'pop_3']),
      anim.animator({
        Idle: anim.loop(2.4, [anim.sway('.', 4), anim.breathe('.', 0.03)]),
        Tapped: anim.once(0.5, [anim.squash('.', 0.3), anim.wiggle('.', 10)]) + anim.on('Tap', fade=0.02) + anim.next('Idle'),
      }),
    ],
    children: particles.puff('Powder') { position: [0, 1.4, -0.1] },
  };
  route.island(
    'IslandSnowmen',
    art,
    voice=sound.animal('bear'),
    goods={ Treats: route.shelf(['ice_cream', 'ice_lolly']) },
    toys={
      Sled: { sound: 'bell', tapped: anim.once(0.8, [anim.wiggle('.', 5), anim.squash('.', 0.08)]), burst: particles.stars('Stars') { position: [0, 0.6] } },
    },
    parts={ [hole]: snowman for hole in holes } + { Drift: { position: art.part('Drift').position + [-0.1] } } + { Snow: { children: particles.snow('Flakes', behind { radius: 5.5, rateOverTime: 4, startLifetime: [4, 5] }) } },
    foot=['#b5e3fa', '#7fc2ee'],
    children=[kit.object('Snowmen', [
      { type: 'Kivo.Boats.MiniGames.SnowmanHit.SnowmanHitSpawn', _items: holes, _onShowAction: kit.bind('.', 'PlaySound') },
      sound.sound('whoosh_up', volume=0.6),
    ])],
    onOpen=kit.bind('Snowmen', 'Init'),
    onClose=kit.bind('Snowmen', 'Exit'),
  );

// A fishers' cove: the hero casts from the jetty, and what bites is swung into the boat's hold. An old walrus keeps
// the bait and the buckets.
local fishingCove = route.island(
  'IslandFishing',
  kit.sheet(import 'fishing.sheet'),
  voice=sound.animal('walrus'),
  goods={ Bait: route.shelf(['bucket', 'lifebuoy']) },
  toys={
    Hut: { sound: 'knock_wood', tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.puff('Dust') { position: [0, 2] } },
    Net: { sound: 'flap', idle: anim.loop(3.2, anim.sway('.', 1.5)), tapped: anim.once(0.9, anim.wiggle('.', 5)) },
    Barrels: { sound: 'knock_wood_2', tapped: anim.once(0.6, anim.squash('.', 0.12)) },
    Palm: { sound: 'rustle', idle: anim.loop(3.6, anim.sway('.', 1.5)), tapped: anim.once(0.9, anim.wiggle('.', 5)), burst: particles.leaves('Leaves') { position: [0.2, 4] } },
  },
  parts={ Chime: { components: anim.idle.sway(6, 2) }, Door: { components: anim.idle.sway(2, 3) } },
  children=fishing.game(fisherAt=[-3.6, 1.38], rodTip=[-5.05, 4.5], hold=[[-0.6, 1.2], [-1.0, 0.2]], homes=[import '../island.libsonnet']),
  heroes=fishing.heroes([import '../island.libsonnet']),
  onOpened=fishing.onOpen,
  onClose=fishing.onClose,
);

// A playground: the hero bounces on a big trampoline while a young kangaroo looks on.
local playground = route.island(
  'IslandTrampoline',
  kit.sheet(import 'trampoline.sheet'),
  voice=sound.animal('mouse'),
  goods={ Lollies: route.shelf(['ice_lolly', 'lollipop']) },
  toys={
    Kiosk: { sound: 'ding', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.confetti('Confetti', particles.burst(24)) { position: [0, 3.4], scale: 0.5 } },
    Balloons: { sound: 'squeak', idle: anim.loop(3.2, anim.sway('.', 3)), tapped: anim.once(0.9, anim.wiggle('.', 10)) },
    Bunting: { sound: 'flap', tapped: anim.once(0.8, anim.wiggle('.', 2)) },
  },
  parts={ Flags: { components: anim.idle.sway(1.2, 2.4) } },
  children=trampoline.game(at=[-1, 2.55], halfWidth=2.2, homes=[import '../island.libsonnet']),
  heroes=trampoline.heroes([import '../island.libsonnet']),
  onOpened=trampoline.onOpened,
  onClose=trampoline.onClose,
);

// A helipad on a hill: the hero flies the island's helicopter about the sky, and out through the rainbow cloud.
local helipad = route.island(
  'IslandHelicopter',
  kit.sheet(import 'helipad.sheet'),
  voice=sound.animal('bear'),
  goods={ Snacks: route.shelf(['apple', 'doughnut']) },
  toys={
    Hangar: { sound: 'door', tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.puff('Puff') { position: [0, 1] } },
    Can: { sound: 'knock_tin', tapped: anim.once(0.6, anim.hop('.', 0.4)) },
  },
  parts={ Windsock: { components: anim.idle.sway(8, 1.6) } },
  children=helicopter.game(pad=[-1.2, 1.2], exit=[-7, 8.6], homes=[import '../island.libsonnet']),
  heroes=helicopter.heroes([import '../island.libsonnet']),
  onOpened=helicopter.onOpened,
  onClose=helicopter.onClose,
);

// A baby elephant's tree, which the child dresses with baubles, bows and a star from the basket at its feet. It came
// last, and keeps to the end of the route.
local elephantTree = elephant.island([import '../island.libsonnet']) { window:: [870, 950] };

route.route(cargo.islandList('standart'), (import '../island.libsonnet').port, [farm, lighthouse, iceberg, beach, fishingCove, snowmen, playground, helipad, elephantTree])
