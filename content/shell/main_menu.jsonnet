// A sea of islands, seen from the hero's beach. The view is 12 units high.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local screens = import 'lib/screens.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local ui = import 'lib/ui.libsonnet';
local islands = import 'shell/islands.libsonnet';
local menuHero = import 'shell/menu/hero.libsonnet';
local menuIsland = import 'shell/menu/island_button.libsonnet';
local parentsCorner = import 'shell/parents/corner.libsonnet';

local sea = diorama.sea, put = diorama.put;
local width = 48, horizon = 0.5;

// An endless row that follows the islands at a share of their speed. `movers` is given the names of its things.
local row(name, sortingLayer, speed, spacing, things, movers=function(names) []) =
  local names = kit.times(std.length(things), function(i) name + i);
  kit.object(name, render.group(0, sortingLayer), kit.object('Row', [
    {
      type: 'Kivo.MainMenu.FollowOnSwipe',
      _mainParent: '..',
      _followingObjects: names,
      _distance: spacing,
      _paddingDistanceOffset: width / 2 / spacing,
      _speedMultiplier: speed,
    },
    movers(names),
  ], kit.times(std.length(things), function(i) kit.object(names[i], children=things[i]))));
local drifting(speeds, fields={}) = function(names) {
  type: 'Kivo.MainMenu.MovingObjects',
  objects: kit.times(std.length(names), function(i) { movingObject: names[i], speed: kit.cycle(speeds, i) }),
} + fields;

local sky = kit.object('Sky', render.group(0, 'Sky'), [
  kit.object('Air', render.box([width, 6 - horizon], material=render.gradient(kit.palette.horizon, kit.palette.sky)), position=[0, 3 + horizon / 2]),
  diorama.sun(3.3, 4.5),  // clear of the buttons in the corner on any screen
]);

local water = kit.object('Sea', render.group(-1, 'Background'), [
  kit.object('Water', render.box([width, 6 + horizon], material=render.gradient('#1fa2e4', '#7fd9f7')), position=[0, horizon / 2 - 3]),
  kit.times(7, function(i)
    local near = i / 6;
    diorama.flowing('ripples', width, horizon - 0.3 - 2.6 * near - 1.6 * near * near, 0.12 + 0.25 * kit.cycle([near, 1 - near], i), '#ffffff80', 0.45 + 0.7 * near)),
]);

local beach(things) = [sea.object('shore', [0, -6.05]), things];
// What lies on the sand answers a finger, each in its own voice.
local voices = {
  starfish: ['star', 'chime', 'magic'],
  shell: ['bubble', 'chime', 'plop'],
  bucket: ['knock_plastic', 'drum', 'splash'],
  sandcastle: ['thud', 'bonk', 'pop'],
  crab: ['squeak', 'pop', 'boing_2'],
  beach_ball: ['boing', 'boing_2', 'bounce'],
};
local onSand(id, x, y, life=[]) =
  touch.poke(sea.object(id, [x, y], order=1, components=life), touch.answers(sea.bounds(id)[3], voices[id]), sea.bounds(id));
// A crab that strolls to and fro and, every few seconds, plays its drum: a steady beat, or a roll and a bang, as it
// draws on each return to rest.
// A hit is [share of the clip, claw]: the claw swings its stick down onto the drum, which answers in that claw's voice.
local drum(seconds, hits, tracks=[]) = std.foldl(
  function(state, hit) state + anim.event(hit[0] + 0.04, 'PlaySoundByOwnAudioSourceById', if hit[1] == 'left' then 0 else 1),
  hits,
  anim.once(seconds, tracks + [
    anim.during(hit[0], hit[0] + 0.09, anim.turn('crab_claw_' + hit[1], if hit[1] == 'left' then [0, -26, 0] else [0, 26, 0]))
    for hit in hits
  ])
) + anim.next('Idle');
local sides = ['left', 'right'];
local drumming = [
  anim.animator({
    Idle: anim.once(4.5, [anim.sway('crab_claw_left', 6, 2), anim.sway('crab_claw_right', 6, 2, 0.5)])
          + anim.to('Beat', 'RandomAnimation == 1', at=1) + anim.to('Roll', 'RandomAnimation == 2', at=1),
    Beat: drum(1.6, [[0.05 + 0.22 * i, kit.cycle(sides, i)] for i in std.range(0, 3)], anim.bob('.', 0.04, 4)),
    Roll: drum(1.5, [[0.04 + 0.08 * i, kit.cycle(sides, i)] for i in std.range(0, 6)] + [[0.7, 'left'], [0.7, 'right']],
               anim.during(0.7, 1, anim.squash('crab_drum', 0.2))),
  }, parameters={ RandomAnimation: 'int' }),
  { type: 'CrabDrummerRandom', states: ['Idle'] },
  sound.source(volume=0.35),
  sound.sound(clips=['drum', 'knock_wood'], source='.', range=0),
];
// A sandcastle whose flag streams out behind it while the beach slides under a finger, and stands up again after.
local flapping(amount, times) =
  anim.repeat(times, anim.scale('sandcastle_pennant', x=anim.wave(amount, 1), y=anim.wave(-amount / 2, 1)));
local streaming(amount, times) = anim.blend('Bend', [
  [0, [anim.turn('.', [20, 20]), flapping(amount, times)]],
  [0.5, anim.repeat(times, anim.turn('sandcastle_pennant', anim.wave(3 + 30 * amount)))],
  [1, [anim.turn('.', [-20, -20]), flapping(amount, times)]],
], 1.4);
local flying = [
  anim.animator({
    Idle: streaming(0.1, 1) + anim.to('Streaming', 'IsMoved == true'),
    Streaming: streaming(0.2, 4) + anim.to('Idle', 'IsMoved == false'),
  }, parameters={ Bend: 0.5, IsMoved: false }),
  { type: 'SwipeBend' },
];
local castle(x, y) = touch.poke(
  sea.rig('sandcastle', { sandcastle_flag: { components: flying } }, [x, y], order=1), touch.answers(sea.bounds('sandcastle')[3], voices.sandcastle), sea.extent('sandcastle'));
local drummer(x, y, life) = touch.poke(
  sea.rig('crab', { crab: { components: life + drumming } }, [x, y], order=1), touch.answers(sea.bounds('crab')[3], voices.crab), sea.extent('crab'));
// A gull flaps off a little way and comes back. It keeps its tap from the island that it flies over.
local gulls = [
  touch.poke(diorama.gull(0, 0, 0.7), [
    [0.8, anim.move('.', y=[[0, 0], [0.35, 0.7], [1, 0]]) + anim.wiggle('.', 14), 'squeak'],
    [0.7, anim.squash('.', 0.25), 'whistle'],
    [0.9, anim.move('.', x=[[0, 0], [0.4, 0.8], [1, 0]], y=[[0, 0], [0.4, 0.4], [1, 0]]), 'common/animals/parrot'],
  ], z=-1, components=touch.keep),
  touch.poke(diorama.gull(-1.1, 0.4, 0.5), z=-1, components=touch.keep) { name: 'gullTouch2' },
];

local logo = kit.sheet(import 'common/logo.sheet');
local letters = ['letter_k', 'letter_i', 'letter_v', 'letter_o'];
// It waves now and then, and a tap sets all its letters jumping.
local wave = anim.animator({
  Idle: anim.loop(6, [
    kit.times(4, function(i) anim.during(0.1 + 0.03 * i, 0.22 + 0.03 * i, anim.hop(letters[i], 0.3, 0.1))),
    anim.during(0.2, 0.45, anim.turn('letter_o', [0, -360])),
    anim.sway('spark', 12, 3),
  ]),
  Jump: anim.once(1, [
    kit.times(4, function(i) anim.during(0.08 * i, 0.5 + 0.08 * i, anim.hop(letters[i], 0.9, 0.2))),
    anim.during(0.3, 0.9, anim.turn('letter_o', [0, 360])),
    anim.pulse('spark', 0.5),
  ]) + anim.on('Jump') + anim.next('Idle'),
});

kit.scene(address='MainMenu', buildIndex=1, objects=[
  analytics.container,
  render.camera(6),
  kit.object('EventSystem', { type: 'EventSystem', dragThreshold: 24 }),  // a small finger wobbles as it taps
  screens.controller(isOnMainScene=true),
  sound.soundsPlayer,
  sound.musicPlayer(['shell/menu_tune']),
  kit.object('Surf', sound.ambience('sea', 0.25)),
  kit.object('Opening', { type: 'Kivo.Common.MainMenu.MenuOpening', _onOpened: kit.bind('Logo', 'ShowAfter', 0.2) }),

  sky,
  row('Clouds', 'Sky', 0.12, 6, kit.times(8, function(i) diorama.cloud(i)), function(names)
    { type: 'Kivo.MainMenu.MovingClouds', clouds: names, _speed: -0.15, _minYPosition: 2.2, _maxYPosition: 5, _minScale: 0.55, _maxScale: 0.9 }),
  row('Horizon', 'Far', 0.2, 7.5, kit.times(6, function(i) put(sea, kit.cycle(['far_peaks', 'far_palms'], i), 1.5, horizon - 0.02, kit.cycle([1, 0.8, -0.75], i)))),
  water,
  row('Offing', 'Background', 0.35, 11, [
    put(sea, 'far_sail', 0, horizon - 0.25, life={ far_sail: diorama.afloat(4) }),
    put(sea, 'whale', 5, horizon - 0.7, 0.8, { whale: diorama.afloat(2), spout: anim.idle.pulse(0.3, 1.4) }),
    put(sea, 'far_sail', 5, horizon - 0.15, 0.7, { far_sail: diorama.afloat(4) }),
    put(sea, 'far_sail', 2, horizon - 0.4, 1.1, { far_sail: diorama.afloat(4) }),
  ], drifting([0.12])),
  row('Gulls', 'FlyingObjects', 0.5, 12, kit.times(4, function(i) gulls),
      drifting([0.9, 0.7], { _randomYPosition: true, _minYPosition: 2.6, _maxYPosition: 5 })),

  kit.object('Strip', children=kit.object('Islands', children=[menuIsland(island, -2.2) for island in islands], components={
    type: 'Kivo.Utils.Scroll.MenuSwipe',
    _eventSystem: '/EventSystem',
    _mainParent: '..',
    _swipeObjects: [island.type for island in islands],
    _swipeSpeed: 60,
    _paddingDistance: 10.6,
    _paddingDistanceOffset: 2,
    _maxSnapLength: 5.5,  // it always comes to rest on an island
    _snapSpeed: 8,
    _snapMinDuration: 0.35,
    _startIslandId: -2,
    _startScrollIslandId: 0,
    _scrollThroughIslandsCount: 1,
  })),

  row('Beach', 'ForegroundObjects', 1, 10, [
    beach([onSand('starfish', 3, -5.4), onSand('shell', -2.2, -5.55)]),
    beach([onSand('bucket', -1, -5.7), castle(4.2, -5.7)]),
    beach([drummer(2, -5.7, [anim.idle.drift(0.8, 6), anim.idle.sway(5, 0.5)]), onSand('shell', -2.4, -5.4)]),
    beach([castle(4.6, -5.75), onSand('starfish', -1.5, -5.55)]),
    beach([onSand('beach_ball', 3.6, -5.3, anim.idle.sway(14)), onSand('shell', 0, -5.6)]),
    beach([drummer(-1, -5.75, [anim.idle.drift(0.6, 5), anim.idle.sway(5, 0.5)]), onSand('bucket', 4, -5.65)]),
  ]),
  menuHero(-5.55),

  parentsCorner,
  ui.canvas('Title', space='Camera', children=ui.box('Corner', ui.at([215, -115], 0, 'topLeft'), children=[
    kit.object('Logo', { type: 'LogoController', curve: [[0, 0], [0.55, 1.15], [0.8, 0.95], [1, 1]] }, scale=0, children=[
      logo.rig('logo', { logo: { scale: 42, components: wave } }, sortingLayer='UI'),
      ui.box('LogoTouch', ui.at(size=[400, 220]), [
        ui.touchArea,
        sound.source('boing_big'),
        { type: 'Button', onPress: kit.bind('.:AudioSource', 'Play') + kit.bind('logo', 'SetTrigger', 'Jump') },
      ]),
    ]),
  ])),
])
