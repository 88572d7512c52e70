// The islands of the fjord, between its harbour and the harbour at its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local fishing = import 'boats/games/fishing.libsonnet';
local helicopter = import 'boats/games/helicopter.libsonnet';
local kinds = import 'boats/cargo/kinds.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

// The octopus by the hut holds up a gem until a finger tickles it, then lets it fall for the hold, once a ride.
local fisheryArt = kit.sheet(import 'fishery.sheet');
local held = kinds.object('gem', { type: 'OctopusDiamond' });
local gem = held {
  name: 'Gem',
  position: fisheryArt.place('Tip', 'Octopus') + [-0.1],
  active: false,
  components: [if std.isObject(c) && std.get(c, 'type') == 'Body' then c { kind: 'Kinematic' } else c for c in super.components],
};
// The drawn gem gives way to the one that falls, which is woken where the octopus held it, then let go.
local letGo = anim.event(0.3, 'SetActive', true, 'Gem', optional=true) + anim.event(0.3, 'SetActive', false, 'HeldGem', optional=true)
              + std.foldl(function(clip, action) clip + anim.event(0.3, action, if action == 'SetRigidBody2DIsKinematic' then false, 'Gem', optional=true),
                          ['SetRigidBody2DIsKinematic', 'SetParent', 'Deactivate'], {});

local fishery = route.island(
  'IslandFishery',
  fisheryArt,
  voice=sound.animal('bird'),
  goods={
    Rack: route.shelf(['shell', 'starfish']),
    Rack2: route.shelf(['bottle', 'lifebuoy']),
    Barrel: route.shelf(['bucket', 'duck']),
  },
  toys={
    Octopus: {
      sound: 'bubble',
      idle: anim.loop(2.6, [anim.sway('.', 3), anim.breathe('.', 0.05)]),
      tapped: anim.once(0.9, [anim.wiggle('.', 10), anim.squash('.', 0.1)]) + letGo,
      children: gem,
    },
    Hut: { sound: 'knock_wood', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.smoke('Puff', particles.burst(8)) { position: [3.4, 6.1] } },
  },
  parts={ Smoke: { children: particles.smoke('Chimney', behind) { scale: 0.7 } } },
  foot=['#9ea2cc', '#7d80b4'],
  // The hero fishes from the end of the drying deck, and what bites is swung into the boat's hold.
  children=fishing.game(fisherAt=[-4.5, 1.2], rodTip=[-5.9, 4.3], hold=[[-0.6, 1.2], [-1.0, 0.2]], homes=[import '../island.libsonnet']),
  heroes=fishing.heroes([import '../island.libsonnet']),
  onOpened=fishing.onOpen,
  onClose=fishing.onClose,
);

// Tapped, its blades spin round twice as the owl cheers.
local turbine = kit.extend(route.island(
  'IslandTurbine',
  kit.sheet(import 'turbine.sheet'),
  voice=sound.animal('owl'),
  goods={
    Toolbox: route.shelf(['key', 'spyglass']),
    Roof: route.shelf(['coin', 'gem']),
    Ledge: route.slot('pearl'),
  },
  toys={
    Blades: { sound: 'wind_fast', idle: anim.loop(6, anim.spin('.', -1)), tapped: anim.once(1.6, anim.turn('.', [0, -720])) },
    Sock: swaying('flap', 6),
    House: { sound: 'zap', tapped: anim.once(0.6, anim.squash('.', 0.08)), burst: particles.twinkle('Spark') { position: [0.8, 2.2] } },
  },
  foot=['#9496c4', '#7577ae'],
), { type: 'BigIsland', isBigIsland: true });

local depot = route.island(
  'IslandDepot',
  kit.sheet(import 'depot.sheet'),
  voice=sound.animal('hippo'),
  goods={
    Pallet: route.shelf(['drum', 'ball']),
    Top: route.shelf(['apple', 'watermelon']),
    Forks: route.shelf(['anchor', 'cannonball']),
  },
  toys={
    Forklift: { sound: 'horn_truck', idle: anim.loop(2.4, anim.breathe('.', 0.02)), tapped: anim.once(0.8, [anim.hop('.', 0.5), anim.squash('.', 0.06)]) },
    Cone: { sound: 'boing', tapped: anim.once(0.7, anim.wiggle('.', 14)) },
    Lamp: { sound: 'ding', tapped: anim.once(0.7, anim.wiggle('.', 3)), burst: particles.twinkle('Glow') { position: [3, 6] } },
  },
  foot=['#a9acd6', '#8a8dc0'],
);

// A platform out in the fjord: the hero flies the island's helicopter off its pad, about the sky and out through the
// rainbow cloud.
local platform = route.island(
  'IslandPlatform',
  kit.sheet(import 'platform.sheet'),
  voice=sound.animal('seal'),
  goods={ Snacks: route.shelf(['apple', 'cheese']) },
  toys={
    Cabin: { sound: 'door', tapped: anim.once(0.7, anim.squash('.', 0.05)), burst: particles.puff('Puff') { position: [0, 1] } },
    Flare: { sound: 'fire', idle: anim.loop(1.2, anim.pulse('.', 0.03)), tapped: anim.once(0.7, anim.wiggle('.', 4)), burst: particles.smoke('Burst', particles.burst(8)) { position: [0.05, 3.9] } },
    Crate: { sound: 'knock_wood', tapped: anim.once(0.6, anim.hop('.', 0.4)) },
  },
  foot=['#9ea2cc', '#7d80b4'],
  children=helicopter.game(pad=[-1.2, 1.7], exit=[-7, 8.6], homes=[import '../island.libsonnet']),
  heroes=helicopter.heroes([import '../island.libsonnet']),
  onOpened=helicopter.onOpened,
  onClose=helicopter.onClose,
);

// An ice floe where penguin chicks live: thrown into the fjord they swim back, and each has a hummock of its own. It
// came last, and keeps to the end of the route.
local penguinFloe = (import 'boats/games/penguins/penguins.libsonnet').floe([import '../island.libsonnet']) { window:: [870, 950] };

route.route(cargo.islandList('industrial'), (import '../island.libsonnet').port, [fishery, turbine, depot, platform, penguinFloe])
