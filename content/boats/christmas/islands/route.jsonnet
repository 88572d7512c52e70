// The islands between the snowy harbour's port and its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local fishing = import 'boats/games/fishing.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local hop = anim.once(0.7, anim.hop('.'));
local snowing = { children: particles.snow('Flakes', behind { radius: 5.5, rateOverTime: 4, startLifetime: [4, 5] }) };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };
local icy = ['#b5e3fa', '#7fc2ee'];

local floe = route.island(
  'IslandIceFloe',
  kit.sheet(import 'floe.sheet'),
  voice=sound.animal('penguin'),
  goods={
    IceLeft: route.shelf(['ice_lolly', 'snowball']),
    IceRight: route.shelf(['ice_cream', 'snowball']),
    Hole: route.slot('pearl'),
  },
  toys={
    Igloo: { sound: 'knock_stone', tapped: anim.once(0.7, anim.squash('.', 0.08)), burst: particles.puff('Powder') { position: [0, 1.5] } },
    Chicks: { sound: sound.animal('chick'), idle: anim.loop(1.8, anim.sway('.', 4)), tapped: hop },
    Berg: { sound: 'ice_crack', tapped: anim.once(0.6, anim.wiggle('.', 2)), burst: particles.twinkle('Glint') { position: [3.4, 4] } },
  },
  parts={ Land: snowing },
  foot=icy,
);

local workshop = route.island(
  'IslandToyWorkshop',
  kit.sheet(import 'workshop.sheet'),
  voice=sound.animal('horse'),
  goods={
    Bench: route.shelf(['gift', 'drum', 'ball']),
    Door: route.dispenser(['gift', 'duck', 'bell']),
  },
  toys={
    Cog: { sound: 'ratchet', idle: anim.loop(6, anim.spin('.', 1)), tapped: anim.once(1, anim.turn('.', [0, 360])) },
    Horse: { sound: sound.animal('horse'), idle: anim.loop(2.4, anim.sway('.', 6)), tapped: anim.once(0.8, anim.wiggle('.', 14)) },
    Workshop: { sound: 'ta_da', tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.confetti('Confetti', particles.burst(30)) { position: [3.2, 5], scale: 0.6 } },
  },
  parts={ Chimney: { children: particles.smoke('Puffs', behind { startColor: '#ffffff' }) { scale: 0.7 } } },
  foot=icy,
);

local bakery = route.island(
  'IslandBakery',
  kit.sheet(import 'bakery.sheet'),
  voice=sound.animal('bear'),
  goods={
    TrayLeft: route.shelf(['gingerbread', 'cupcake']),
    TrayRight: route.shelf(['candy_cane', 'doughnut']),
    Window: route.chute(['gingerbread', 'candy_cane']),
  },
  toys={
    CaneLeft: swaying('ding', 3),
    Oven: { sound: 'fire', idle: anim.loop(1.6, anim.breathe('.', 0.04)), tapped: anim.once(0.8, anim.squash('.', 0.12)), burst: particles.stars('Sparks') { position: [0, 1.4] } },
    Bakery: { sound: 'jelly', tapped: anim.once(0.7, [anim.squash('.', 0.06), anim.wiggle('.', 2)]), burst: particles.confetti('Sprinkles', particles.burst(24)) { position: [1.5, 5], scale: 0.5 } },
  },
  foot=icy,
);

// An ice-fishing shelf: the hero casts from the ledge of ice, and what bites is swung into the boat's hold. A fox in a
// knitted hat keeps the bait by her snowy hut.
local iceFishing = route.island(
  'IslandFishing',
  kit.sheet(import 'icefishing.sheet'),
  voice=sound.animal('dog'),
  goods={ Bait: route.shelf(['bucket', 'snowball']) },
  toys={
    Hut: { sound: 'knock_wood', tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.puff('Powder') { position: [0, 3.2] } },
    Sled: { sound: 'bell', idle: anim.loop(3.4, anim.sway('.', 1)), tapped: anim.once(0.8, [anim.wiggle('.', 5), anim.squash('.', 0.08)]) },
    Drift: { sound: 'puff', tapped: anim.once(0.6, anim.squash('.', 0.15)), burst: particles.puff('Snow') { position: [0, 0.8] } },
  },
  parts={ Pipe: { children: particles.smoke('Puffs', behind { startColor: '#ffffff' }) { scale: 0.6 } }, Land: snowing },
  foot=icy,
  children=fishing.game(fisherAt=[-3.6, 1.42], rodTip=[-5.05, 4.54], hold=[[-0.6, 1.2], [-1.0, 0.2]], homes=[import '../island.libsonnet']),
  heroes=fishing.heroes([import '../island.libsonnet']),
  onOpened=fishing.onOpen,
  onClose=fishing.onClose,
);

// It stands alone under its great tree: the places beside it stay empty.
local belltree = kit.extend(route.island(
  'IslandBellTree',
  kit.sheet(import 'belltree.sheet'),
  voice=sound.animal('seal'),
  goods={
    Sack: route.shelf(['gift', 'drum']),
    Stall: route.shelf(['gingerbread', 'candy_cane']),
    Star2: route.dispenser(['snowball', 'ball', 'bell']),
  },
  toys={
    Bell: { sound: 'bell_big', idle: anim.loop(2.2, anim.sway('.', 6)), tapped: anim.once(1.2, anim.wiggle('.', 24)) },
    Star: { sound: 'twinkle', idle: anim.loop(2.6, anim.breathe('.', 0.08)), tapped: anim.once(0.8, anim.turn('.', [0, 360])), burst: particles.twinkle('Shine') },
    Snowball: { sound: 'puff', tapped: anim.once(0.7, [anim.squash('.', 0.2), anim.hop('.', 0.5)]), burst: particles.puff('Powder') { position: [0, 0.6] } },
  },
  parts={ FirLights: { components: anim.idle.pulse(0.06, 1.3) }, Land: snowing },
  foot=icy,
), { type: 'BigIsland', isBigIsland: true });

// Penguin chicks in hats and scarves, under a fir hung with lights: thrown into the sea they swim back, and each has a
// sled of its own. It came last, and keeps to the end of the route.
local christmasPenguins = (import 'boats/games/penguins/penguins.libsonnet').festive([import '../island.libsonnet']) { window:: [800, 990] };

route.route(cargo.islandList('christmas'), (import '../island.libsonnet').port, [floe, workshop, iceFishing, bakery, belltree, christmasPenguins])
