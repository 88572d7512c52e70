// The islands of the fjord, between its harbour and the harbour at its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

local fishery = route.island(
  'IslandFishery',
  kit.sheet(import 'fishery.sheet'),
  voice=sound.animal('bird'),
  goods={
    Rack: route.shelf(['shell', 'starfish']),
    Rack2: route.shelf(['bottle', 'lifebuoy']),
    Barrel: route.shelf(['bucket', 'duck']),
  },
  toys={
    Bell: swaying('bell_ship', 8),
    Hut: { sound: 'knock_wood', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.smoke('Puff', particles.burst(8)) { position: [3.4, 6.1] } },
  },
  parts={ Smoke: { children: particles.smoke('Chimney', behind) { scale: 0.7 } } },
  foot=['#9ea2cc', '#7d80b4'],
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

route.route(cargo.islandList('industrial'), (import '../island.libsonnet').port, [fishery, turbine, depot])
