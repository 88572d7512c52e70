// The sea's life along every route: between each two pieces of the floor one encounter, in this order, and fish,
// buoys, birds and toys on the way. Nothing here stands where an island opens: each encounter keeps within 16 units of
// the half-way point between two pieces.
local layout = import 'layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local between = import 'between.libsonnet';
local encounter = import 'encounters.libsonnet';
local looks = import 'looks.libsonnet';
local night = import 'night.libsonnet';

local art = kit.sheet(import 'life.sheet');
local food = kit.sheet(import 'boats/cargo/food.sheet');
local diorama = import 'lib/diorama.libsonnet';
local water = layout.waterLine;
local first = 20 + 55 / 2;
local halfway(i) = first + 55 * i;
local zone = layout.triggerDepth;
local behind = layout.behindBoat;
local before = layout.beforeBoat;
local below = layout.underWater;
// What a finger taps on the sea takes it over a box of at least this side, 12% of the 15 units that the sea shows and
// a little more, however small the bird, the fish or the seahorse is drawn.
local least = 2;
local tapBox(size, at=[0, 0]) = physics.box([std.max(size[0], least), std.max(size[1], least)], at, trigger=true);

// ---- Buoys and birds -----------------------------------------------------------------------------------------------

// It rings as the boat passes; its box lies on the sensors' layer, which fingers pass through to the bird on it.
local buoy(name, x) = kit.object(name, layer='Sensor', position=[x, water + 0.1], components=[
  physics.box([2, 3], [0, 0.8], trigger=true),
  sound.sound('bell_ship', volume=0.6),
  { type: 'BuoySound' },
], children=[
  kit.object('Float', [anim.idle.bob(0.1, 2.1), anim.idle.sway(5, 2.9)], art.rig('buoy', order=before, overrides={ Bell: { components: anim.idle.sway(8, 1.3) } })),
]);

local gullAnimator = anim.animator({
  Idle: anim.loop(2.2, [anim.bob('gull', 0.06), anim.scale('gull_wing', y=[1, 0.8, 1])]) + anim.to('Fly', 'IsBoatDetected == false'),
  Fly: anim.loop(0.5, [anim.scale('gull_wing', y=[1, -0.7, 1])]) + anim.to('Idle', 'IsBoatDetected == true'),
}, parameters={ IsBoatDetected: false }) + { keepState: true };
// A gull that waits high over the sea, comes down to perch on a buoy as the boat comes near, and flies off when tapped.
// Its own box is where it looks for the boat, down on the water well before the buoy, so that it lands as the boat
// passes; once it has seen the boat it looks no more.
local buoyBird = kit.object('BuoyBird', layer='Sensor', components=[
  physics.box([4, 24], [-45, -8], trigger=true),
  gullAnimator,
  {
    type: 'BirdSit',
    _birdArriveSound: sound.animal('seagull'),
    _birdFlyAwaySound: sound.clip('flap'),
    _xOffset: 10,
  },
  { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('.', 'FlyToBuoy') + kit.bind('.', 'BirdArrivesPlaySound') + kit.setEnabled('.:BoxCollider', false) },
], children=[
  // Drawn before the buoy it perches on, on the float's shoulder beside the bell's post.
  diorama.gull(0.55, 0.3, 1.1, order=before + 1),
  kit.object('Body', [
    tapBox([1.6, 1.4], [0.55, 0.5]),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..', 'BirdClick') },
  ]),
]);
// A gull that swims on the water until tapped.
local waterGull = kit.object('WaterGull', components=[
  tapBox([1.6, 1.4], [0, 0.5]),
  anim.animator({
    Idle: anim.loop(2.4, [anim.bob('gull', 0.05), anim.sway('gull', 4)]) + anim.to('Fly', 'IsBoatDetected == true'),
    Fly: anim.loop(0.5, [anim.scale('gull_wing', y=[1, -0.7, 1])]) + anim.to('Idle', 'IsBoatDetected == false'),
  }, parameters={ IsBoatDetected: false }) + { keepState: true },
  {
    type: 'GullOnWaterController',
    _birdArriveSound: sound.animal('seagull'),
    _birdFlyAwaySound: sound.clip('flap'),
    _bubblesPS: 'Ripples',
    _xOffset: 12,
  },
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'BirdClick') },
], children=[
  diorama.gull(0, 0.25, 1),
  particles.splash('Ripples', { sortingOrder: before + 1, startSpeed: [2, 4] }) { position: [0, 0] },
]);

// ---- Fish ----------------------------------------------------------------------------------------------------------

local fishRig(id, n) = kit.object('Fish' + n, [
  anim.animator({
    Swim: anim.loop(0.8, [anim.sway(id + '_tail', 22), anim.bob('.', 0.08)]),
    TurnLeft: anim.once(0.4, anim.scale('.', x=[[0, 1], [1, -1]])) + anim.on('TurnLeft', fade=0) + anim.next('Left'),
    Left: anim.loop(0.8, [anim.sway(id + '_tail', 22), anim.scale('.', x=-1)]),
    TurnRight: anim.once(0.4, anim.scale('.', x=[[0, -1], [1, 1]])) + anim.on('TurnRight', fade=0) + anim.next('Swim'),
  }, start='Swim'),
], art.rig(id, order=below));

// A shoal under the water that swims in below a boat that passes over it, follows it for thirty units and goes home.
local shoal(x) = kit.object('Shoal', position=[x, water - 4], components=[
  physics.box([6, 14], [0, 4], trigger=true),
  { type: 'Fishes', _fish: ['Fish0:Animator', 'Fish1:Animator', 'Fish2:Animator', 'Fish3:Animator'], _offsetX: -2.5, _offsetY: -3.2 },
], children=[
  fishRig('fish', 0) { position: [-0.9, 0.2], scale: 0.9 },
  fishRig('fish', 1) { position: [0.6, 0.7], scale: 0.75 },
  fishRig('fish_blue', 2) { position: [0.3, -0.6], scale: 0.7 },
  fishRig('fish', 3) { position: [-1.8, -0.5], scale: 0.65 },
  particles.bubbles('Breath', { rateOverTime: 1.5, startSpeed: [0.8, 1.2], sortingOrder: below }) {
    position: [1.2, 0.6],
    layer: 'Sensor',
    components+: [
      physics.box([6, 14], [0, 4], trigger=true),
      sound.source(),
      { type: 'ParticlesSoundOnBirthDeath', _birthSoundClips: sound.clips(['bubble', 'bubble_2']), _volumeBirth: 0.25 },
    ],
  },
]);

// A fish that swims slowly along, answers a tap with a wiggle and then darts away, to come back later.
local loner(name, x, depth, id) = kit.object(name, position=[x, water - depth], components=[
  anim.animator({
    Idle: anim.loop(0.9, [anim.sway(id + '_tail', 18)]),
    Tapped: anim.once(0.7, [anim.squash(id, 0.2), anim.sway(id + '_tail', 30, 2)]) + anim.on('Tap', fade=0.05) + anim.event(0.95, 'SailAway') + anim.next('Idle'),
  }, parameters={ FishRandomInteger: 0 }),
  { type: 'FishRandomAnimation', fish: 'Body', maxRange: 4, delta: 1, sailAwaySound: sound.clip('whoosh_short') },
  sound.sound('plop', volume=0.7),
  { type: 'Game.Reusable.ObjectView', width: 6 },
], children=kit.object('Body', components=[
  tapBox([2.2, 1.6]),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..', 'FishRandomNumberGenerator') + kit.bind('..', 'PlaySound') },
], children=art.rig(id, order=below)));

// A turtle that swims out while the boat is far and is home again once the boat has gone by.
local turtle(x) = kit.object('TurtleHome', position=[x, water - 2.5], children=kit.object('Turtle', components=[
  { type: 'SwimmingObjects', _isPosition: true, _distancePosition: 15 },
  { type: 'Game.Reusable.InfinityMoving', xSpeed: -0.8 },
  anim.player(2.2, [anim.sway('turtle_flipper', 25), anim.bob('turtle', 0.15)]),
], children=[
  art.rig('turtle', order=below),
  kit.object('Call', position=[0, 0, zone], components=[
    physics.box([30, 20], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'CallIn'), _onBoatExit: kit.bind('..', 'CallOut') },
  ]),
]));

// A flock of five that flies in to its island's place when the boat comes by, chirping, and on past it.
local flockTemplate = kit.object('Flock', [
  { type: 'IslandBirdMove', movementSpeed: 9, _hideDuration: 5, Animators: ['Bird' + i + ':Animator' for i in std.range(0, 4)] },
  { type: 'IslandSound', clips: [sound.animal('bird'), sound.animal('bird_2'), sound.animal('birdsong')], soundVolume: 0.45 },
], [
  kit.object('Bird' + i, position=[-1.2 * i, 0.5 * std.abs(i - 2)], scale=0.5, components=
    anim.player(0.6, [anim.scale('flock_wing', y=[1, -0.8, 1]), anim.bob('flock_bird', 0.1)]) + { enabled: false },
    children=art.rig('flock_bird', order=layout.scenery + 1))
  for i in std.range(0, 4)
] + [
  kit.object('Call', layer='Sensor', position=[28, -5.5, zone], components=[
    physics.box([2, 30], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'Fly') + kit.bind('..', 'PlayRandomSound') },
  ]),
]);
local flock(x) = kit.object('FlockPlace', { type: 'IslandBird', _prefabs: ['@boats/sea/flock'] }, position=[x - 20, 5.5]);

// ---- Small things that answer the boat -----------------------------------------------------------------------------

// A seal that bobs up from behind its rock while the boat is near, and turns to the side it came from and went to.
local peeker(x) = kit.object('Peeker', layer='Sensor', position=[x, water], components=[
  physics.box([26, 20], [0, 2], trigger=true),
  { type: 'Hamster' },
  anim.animator({
    Hidden: anim.loop(2, anim.move('seal', y=-1.9)) + anim.to('Up', 'isShow == true'),
    Up: anim.once(0.5, anim.move('seal', y=[[0, -1.9], [0.7, 0.15], [1, 0]])) + anim.next('Shown'),
    Shown: anim.loop(2.4, [anim.breathe('seal', 0.04), anim.blink('seal')]) + anim.to('Down', 'isShow == false'),
    Down: anim.once(0.4, anim.move('seal', y=[[0, 0], [1, -1.9]])) + anim.next('Hidden'),
  }, start='Hidden', parameters={ isShow: false }, layers=[anim.layer('Look', {
    Right: anim.loop(1, anim.flip('seal', 0)) + anim.on('LookRight', fade=0),
    Left: anim.loop(1, anim.flip('seal', 180)) + anim.on('LookLeft', fade=0),
  }, start='Right')]),
], children=[
  art.object('seal', [0.3, 0.35], behind - 1, scale=0.9),
  art.object('seal_rock', [0, -0.1], behind, components=anim.idle.bob(0.03, 3)),
  kit.object('Sides', position=[0, 0, zone], components=[
    physics.box([2, 30], trigger=true),
    {
      type: 'Game.Games.Boats.OnBoatDetectedFromSides',
      _leftSideEnter: kit.bind('..:Animator', 'SetTrigger', 'LookLeft'),
      _rightSideEnter: kit.bind('..:Animator', 'SetTrigger', 'LookRight'),
      _leftSideExit: kit.bind('..:Animator', 'SetTrigger', 'LookLeft'),
      _rightSideExit: kit.bind('..:Animator', 'SetTrigger', 'LookRight'),
    },
  ]),
]);

// A clam on the sea floor that opens on its pearl for a boat that passes over it.
local clam(x) = kit.object('Clam', position=[x, layout.sand + 0.3], components=[
  { type: 'PearlController', _transformPearlInnerPart: 'pearl' },
  anim.animator({
    Idle: anim.loop(3, [anim.turn('clam_top', [0, -4, 0]), anim.breathe('clam_bottom', 0.02)]),
    Open: anim.once(2.4, [anim.turn('clam_top', [[0, 0], [0.2, -40], [0.8, -40], [1, 0]]), anim.pulse('pearl', 0.15, 3)])
          + anim.on('open', fade=0.05) + anim.next('Idle'),
    Pearl_IdleOpened: anim.loop(2, anim.turn('clam_top', -40)),
  }),
], children=[
  art.rig('clam', order=below - 2, overrides={ clam_top: { order: below - 1 }, pearl: { order: below - 3 } }) { scale: 0.8 },
  kit.object('Over', layer='Sensor', position=[0, water - layout.sand, zone], components=[
    physics.box([3, 12], [0, 2], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'KeepShellOpen') },
  ]),
]);

// A seahorse that twirls when tapped.
local seahorse(x) = kit.object('Seahorse', position=[x, water - 3], components=[
  { type: 'SeahorseClickAnimation' },
  anim.animator({
    Idle: anim.loop(2.6, [anim.bob('seahorse', 0.2), anim.sway('seahorse', 6)]),
    Twirl: anim.once(1, [anim.flip('seahorse', [0, 180, 360]), anim.hop('seahorse', 0.5)]) + anim.on('isBoatTrigger', fade=0.05)
           + anim.event(0.95, 'ResetBoatTrigger') + anim.next('Idle'),
  }),
  tapBox([1.4, 2.4]),
  sound.sound('twinkle'),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.:Animator', 'SetTrigger', 'isBoatTrigger') + kit.bind('.', 'PlaySound') },
], children=art.object('seahorse', [0, 0], below, scale=0.8));

// A balloon that drifts high over the sea, and keeps out of sight while an island is open.
local balloon(x) = kit.object('Balloon', position=[x, 3.3], components=[
  { type: 'FlyingObjects' },
  { type: 'Game.Reusable.InfinityMoving', xSpeed: 0.3 },
  anim.animator({
    Idle: anim.loop(3.2, [anim.bob('balloon', 0.25), anim.sway('balloon', 5)]),
    Tapped: anim.once(0.7, anim.squash('balloon', 0.2)) + anim.on('Tap', fade=0.05) + anim.next('Idle'),
  }),
  physics.box([1.8, 2.2], [0, 1.2], trigger=true),
  sound.sound('boing'),
  { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.:Animator', 'SetTrigger', 'Tap') + kit.bind('.', 'PlaySound') },
], children=art.object('balloon', [0, 0], layout.scenery + 2, scale=0.9));

// ---- Snacks and friends --------------------------------------------------------------------------------------------

// A raft of strawberries: the hero has one each time the boat comes by, until they are gone. It rests where it is until
// the boat comes near, and then it bobs on the sea. It keeps out of the way while an island is open, where the moored
// boat would press it under.
local snack(name, x) = kit.object(name, position=[x, water + 0.2, zone], components=[
  physics.boxAround([-2, -3, 4, 8], trigger=true),
  { type: 'PlayHeroAnimation', objectCount: 3 },
], children=[
  kit.object('Raft', position=[0, 0, -zone], components=[
    physics.body(0.4, { linearDrag: 2, angularDrag: 2 }),
    physics.box([1.8, 0.3], fields={ friction: 0.4 }),
    { type: 'ChangeRigidbodyType', _neededDistance: 20 },
    render.box([1.9, 0.28], color='#b07a45', order=layout.scenery + 2),
  ], children=[
    food.object('strawberry', [-0.5, 0.45], layout.scenery + 3, scale=0.55, components=anim.idle.bob(0.05, 1.9)),
    food.object('strawberry', [0.1, 0.5], layout.scenery + 3, scale=0.6, components=anim.idle.bob(0.05, 2.3)),
    food.object('strawberry', [0.6, 0.42], layout.scenery + 3, scale=0.5, components=anim.idle.bob(0.05, 2.1)),
  ]),
  kit.object('Wakes', position=[-20, 0], components=[
    physics.boxAround([-1, -10, 2, 20], trigger=true),
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('../Raft', 'SetTargetIsNull', true) },
  ]),
]);

// Where a friend sets out to row along behind the boat.
local friendZone(name, x) = kit.object(name, position=[x, 0, zone], components=[
  physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
  { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('Friends', 'Generate') },
]);

// A stretch where the sea runs toward the finish and carries the boat along.
local current(x) = kit.object('Current', position=[x, water, zone], components=[
  physics.boxAround([0, layout.bottom - water, 26, 12 - layout.bottom], trigger=true),
  { type: 'Game.Games.Boats.BoatForce', _value: [7, 1.5], _valueForSubmarines: [3, 14] },
  { type: 'ChangeBoatSpeed', _forceFactor: 48, _onSandForceFactor: 70 },
  { type: 'HeroWhaleFun' },  // the hero loves the ride
], children=[
  particles.system('Stream', particles.stream(7) + {
    sprites: ['shell/menu/sea#ripples'], shape: 'Box', boxSize: [26, 1], direction: 0, spread: 0, startLifetime: [2.5, 3.5],
    startSpeed: [4, 6], startSize: [1.6, 2.4], prewarm: true, sortingOrder: layout.frontWater + 1,
    colorOverLife: [[0, '#ffffff00'], [0.2, '#ffffffcc'], [0.8, '#ffffffcc'], [1, '#ffffff00']],
  }) { position: [13, -0.35] },
]);

local encounters = [
  encounter.whale, encounter.toys, encounter.catapult, encounter.gift, encounter.hedgehog, encounter.spout,
  encounter.ramp, encounter.cake, encounter.whirlpool, encounter.whale, encounter.gift, encounter.ramp,
  encounter.hedgehog, encounter.bender, encounter.spout, encounter.toys, encounter.whale,
];
local buoysAt = [halfway(i) + 14 for i in std.range(0, 16) if i % 3 == 0];
local stretches = std.length(encounters);

// The other ports' currents each run over a stretch of their own, none the seaside's, in the order of their names'
// hashes, which is no order that one would see.
local currentStretches = [4, 5, 6, 8, 9, 10, 11, 12];
local rankOf(port) =
  local others = std.sort([
    island.port
    for island in std.objectValues(import 'gathered/islands.libsonnet')
    if island.game == 'boats' && island.port != 'PortSeaport'
  ], std.md5);
  std.find(port, others)[0];

// Each port's sea has the same things in an order of its own, so that no two routes meet them alike; the seaside's is
// the order above. `turn` moves the smaller things along by as many stretches.
// Its raft of strawberries lies by a piece of the floor in each half of the way, well clear of the encounters and of
// the current, which runs over a stretch of its own, and its friends set out from a place of their own in each half.
local seaOf(port) =
  local random = kit.random(std.parseHex(std.substr(std.md5(port), 0, 6)));
  local own = port != 'PortSeaport';
  local piece(n, from, to) = 20 + 55 * random.int(n, from, to) + random.range(n + 1, -4, 4);
  {
    order: if own then std.sort(std.range(0, stretches - 1), function(i) random.value(i)) else std.range(0, stretches - 1),
    turn: if own then random.int(stretches, 1, stretches - 1) else 0,
    current: if own then halfway(currentStretches[rankOf(port)]) - 2.5 else layout.currentFrom,
    snacks: if own then [self.clear(piece(40, 3, 7)), self.clear(piece(42, 10, 15))] else layout.snacksAt,
    // A raft that would lie in the current lies by the piece before it.
    clear(x):: if x > self.current - 8 && x < self.current + 34 then x - 55 else x,
    friends: if own then [self.apart(random.range(44, 100, 300)), self.apart(random.range(45, 480, 700))] else layout.friendsAt,
    // A friend sets out no nearer a raft than this, so that each comes in a stretch of its own.
    apart(x):: if std.length([snack for snack in self.snacks if std.abs(x - snack) < 30]) > 0 then x - 60 else x,
  };

// A boat island's manifest, by its port.
local islandOf(port) = [
  island
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'boats' && island.port == port
][0];

{
  // The sea's things for the route from `port`. It comes with the port's islands, so everything here is found by the
  // nearest path rather than from the top of the scene.
  objects(port)::
    local sea = seaOf(port);
    local at(i) = (i + sea.turn) % stretches;
    kit.object('Life', children=[
      [
        local kind = encounters[sea.order[i]];
        kind(halfway(i) + (if i % 2 == 0 then 6 else -6)) { name: kind(0).name + i }
        for i in std.range(0, stretches - 1)
      ],
      [shoal(halfway(at(i)) + 16) { name: 'Shoal' + i } for i in std.range(0, 16) if i % 2 == 1],
      [loner('Fish' + i, halfway(i) - 13, 3 + at(i) % 3, if at(i) % 2 == 0 then 'fish_blue' else 'fish') for i in std.range(0, 16)],
      [turtle(halfway(at(i)) - 4) { name: 'TurtleHome' + i } for i in [2, 8, 13]],
      [flock(halfway(at(i))) { name: 'FlockPlace' + i } for i in [1, 6, 11, 15]],
      [buoy('Buoy' + i, buoysAt[i]) for i in std.range(0, std.length(buoysAt) - 1)],
      [peeker(halfway(at(i)) + 10) { name: 'Peeker' + i } for i in [1, 7, 13]],
      [clam(halfway(at(i)) + 2) { name: 'Clam' + i } for i in [3, 7, 11, 15]],
      [seahorse(halfway(at(i)) + 9) { name: 'Seahorse' + i } for i in [1, 5, 9, 13]],
      [balloon(halfway(at(i))) { name: 'Balloon' + i } for i in [3, 9, 15]],
      kit.object('Buoys', { type: 'Game.Games.Boats.BuoyGeneration', _buoyTransforms: ['Buoy' + i for i in std.range(0, std.length(buoysAt) - 1)] }),
      kit.object('BuoyBirds', { type: 'BirdToBuoy', _prefabs: ['@boats/sea/buoy_bird'], _target: ['Buoy' + i + '/Float' for i in std.range(0, std.length(buoysAt) - 1)], yOffset: 9 }),
      kit.object('GullSpots', { type: 'GullsOnWaterPooler', _prefabs: ['@boats/sea/water_gull'], _target: ['GullSpot' + i for i in std.range(0, 16)], yOffset: 8 }),
      [kit.object('GullSpot' + i, position=[halfway(i) - 9, water + 0.05], components=anim.idle.bob(0.06, 2.3)) for i in std.range(0, 16)],
      between.stretches(sea.turn),
      current(sea.current),
      kit.object('Snacks', children=std.mapWithIndex(function(i, x) snack('Snack' + i, x), sea.snacks)),
      kit.object('SnacksKeeper', { type: 'CollectibleObjectDisabler', _objects: 'Snacks' }),
      kit.object('Friends', { type: 'GenerateBoat', _prefabs: ['@' + looks.friend] }),
      std.mapWithIndex(function(i, x) friendZone('FriendZone' + i, x), sea.friends),
      night.zones(std.get(islandOf(port), 'nightWater', night.seaside)),
    ]),
  // Whatever falls under the sand, or is thrown off either end of the sea, is cleared away.
  tidy: kit.object('Tidy', children=[
    kit.object('Tidy' + i, position=[0, 0, zone], components=[
      physics.boxAround(box, trigger=true),
      { type: 'ObjectsDestroyField', _event: 'OnEnter' },
    ])
    for i in [0, 1, 2]
    for box in [[[layout.left - 40, layout.bottom - 30, layout.right - layout.left + 80, 28], [layout.left - 40, layout.bottom, 20, 60], [layout.right + 20, layout.bottom, 20, 60]][i]]
  ]),
  // The boat's own bird, which lands on it once the child has let the screen be.
  bird: kit.object('BoatBird', components=[
    gullAnimator,
    { type: 'BirdFlying', _birdFlyAwaySound: sound.clip('flap') },
    tapBox([1.6, 1.4], [0, 0.5]),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'BirdClick') },
  ], children=diorama.gull(0, 0.3, 0.9)),
  templates: [
    kit.template(buoyBird, 'boats/sea/buoy_bird'),
    kit.template(waterGull, 'boats/sea/water_gull'),
    kit.template(flockTemplate, 'boats/sea/flock'),
  ],
}
