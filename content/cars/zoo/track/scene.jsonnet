// The zoo's sandy path: enclosures with their animals behind it, flamingos by the ponds, and a muddy elephant wallow;
// garlands of leaves at the bends that swing after the car, and water wheels by the ponds that turn with its drive.
local diorama = import 'lib/diorama.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';
local physics = import 'lib/physics.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';
local zoo = (import '../menu/island.libsonnet').things;
local stunts = import 'cars/track/stunts.libsonnet';

local f = t.features;
local z = t.layers;
local art = t.art;
local look = t.look {
  road: art.sprite('sand_path'),
  verge: '#b8e27a',
  hills: ['#f3e3b8', '#d8e7a4'],
  sky: ['#fff4d6', '#5cc0f2'],
  festive: ['#ffe6c4', '#6fd0f5'],
  flying: t.skyThings(10),
};
local piece(name, parts, scenery, play) = t.piece('Zoo', name, parts, scenery, play, look);

// Enclosures: a fence just behind the road, and the animals in their paddock behind it.
local animals = [
  function(x, y, s) zoo.giraffe(x, y, 4.2 * s),
  function(x, y, s) zoo.elephant(x, y, -3.6 * s),
  function(x, y, s) zoo.acacia(x, y, 5 * s),
  function(x, y, s) zoo.lion(x, y, 3.4 * s),
  function(x, y, s) zoo.flamingo(x, y, 3.2 * s),
  function(x, y, s) diorama.palm(x, y, 5 * s),
];
// An animal at the fence that jumps for joy as the car goes by.
local greeters = [zoo.giraffe, zoo.lion, zoo.flamingo, zoo.elephant];
local voices = ['boing_big', 'common/animals/lion', 'common/animals/parrot', 'common/animals/elephant'];
// It stands on the verge, where its feet show between the road and the fence, however high the road is there.
local greeter(seed, x) = kit.object('Greeter', position=[x, -0.2, 4], components=[
  physics.box([6, 10], [0, 5], trigger=true),
  anim.animator({
    Idle: anim.once(0.1) + anim.to('Hop', 'RandomIndex == 1', at=1) + anim.to('Spin', 'RandomIndex == 2', at=1),
    Hop: anim.once(1.4, [anim.hop('Animal', 1.2, 0.15), anim.wiggle('Animal', 8)]),
    Spin: anim.once(1.2, [anim.hop('Animal', 0.8, 0.1), anim.track('Animal', 'rotation.y', [[0, 0], [1, 360]])]),
  }, parameters={ RandomIndex: 'int' }) { enabled: false },
  { type: 'Roadvale.RandomAnimationPlay', states: ['Idle'], _animationCount: 3 },
  { type: 'Roadvale.PlayAnimation' },
  // A finger makes it call out at once, and jump again as the finger lifts.
  sound.source(voices[seed % 4], volume=0.8),
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.:AudioSource', 'Play') + kit.bind('.', 'DisableAnimator') },
], children=[kit.object('Animal', children=greeters[seed % 4](0, 0, if seed % 4 == 3 then -2.6 else 2.6))]) {
  onPiece(road):: self { position: [x, road.heightAt(x) + 0.5, 4] },
};
local paddock(seed) = [
  greeter(seed, 60 + 23 * (seed % 3)),
  t.row(14, -10, 210, 22, t.turn(animals, seed), y=-2.5),
  kit.object('Fences', position=[0, 0, 5], children=[art.object('fence', position=[-4 + 8.5 * i, -0.2], scale=2.2) for i in std.range(0, 24)]),
];
local savanna(seed) = [
  t.row(z.middle, -10, 210, 34, t.turn([
    function(x, y, s) zoo.acacia(x, y, 8 * s),
    function(x, y, s) zoo.gate(x, y, 5.5 * s),
    function(x, y, s) diorama.palm(x, y, 8 * s),
    function(x, y, s) zoo.acacia(x, y, 6.5 * s),
  ], seed) + [function(x, y, s) diorama.palm(x, y, 7 * s)], y=-4, land=['#dbe9a0', '#c6df8e']),
  t.row(10, 0, 200, 40, [function(x, y, s) zoo.flamingo(x, y, 3 * s), function(x, y, s) diorama.fern(x, y, 3 * s)], y=-1.2),
];

local own = kit.sheet(import 'scenery.sheet');
local garland(x) = t.curveFlags('Garland', own.rig('leaf_garland') { scale: 1.6 }, ['leaf' + i for i in std.range(1, 5)], x);
// It turns on its own, and faster with the car's drive.
local waterWheel(x) = t.beside(own.rig('water_wheel', { wheel: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -30, clamp: 500 }] } }) { scale: 1.5 }, x, -0.2, 3.5);

// Birds sing on the big hill, and each post of its fence knocks as a fast car passes.
local birdsOnTheHill = kit.object('Birds', position=[100, 5], components=[
  physics.box([110, 16], trigger=true),
  { type: 'Roadvale.BridgeSounds', birds: 'common/animals/birdsong', columnPass: 'common/sounds/knock_wood', minCarSpeed: 20 },
]);

local pieces = [
  piece('Giraffes', [f.hill(60, 60, 7), f.bumps(120, 50, 1.5, 3)], [paddock(0) + [garland(60)], savanna(1) + [garland(60)]], [
    [t.stars(55, 10, 4), t.loose('ball', 100, 1, 0.2), t.sign(150), stunts.monkey(14)],
    [t.stars(130, 4, 5), t.prop('barrel', 30, 0, 2), t.balloons(170)],
  ]),
  piece('Pond', [f.dip(70, 20, 2.4), f.jump(150, 3.4)], [savanna(0) + [waterWheel(88)], paddock(4) + [waterWheel(52)]], [
    [t.pool(70, 20, 2.4), t.stars(66, 3, 4), t.stars(158, 8, 3, 5), stunts.peekingBush(30)],
    [t.pool(70, 20, 2.4), t.boostArea(120), t.stars(160, 9, 4, 5)],
  ]),
  piece('Wallow', [f.dip(60, 22, 2.2), f.hill(150, 40, 5)], [paddock(1), savanna(2)], [
    [t.mud(60, 22, 2.2), t.stars(56, 3, 4), t.stars(148, 8, 3), t.rollingBall(124)],
    [t.mud(60, 22, 2.2), t.loose('crate', 122, mass=1.5), t.stars(150, 8, 3)],
  ]),
  piece('Dunes', [f.bumps(10, 90, 2.2, 5), f.hill(160, 50, 6)], [savanna(3), paddock(2)], [
    [t.stars(20, 4, 6, 12), t.balloons(112), t.puddle(124)],
    [t.boostArea(130), t.stars(156, 9, 4), t.prop('cone', 60), t.prop('cone', 64)],
  ]),
  piece('Lions', [f.jump(50, 3), f.hill(130, 60, 8)], [paddock(3) + [garland(130)], savanna(1) + [garland(130)]], [
    [t.boostArea(20), t.stars(58, 7, 3, 5), t.stars(126, 11, 3)],
    [t.stars(130, 11, 5), t.loose('tyre', 90, 2, 0.5), t.sign(180), stunts.monkey(20)],
  ]),
  piece('Flamingos', [f.dip(50, 16, 2), f.dip(140, 16, 2)], [savanna(2) + [waterWheel(156)], paddock(4) + [waterWheel(64)]], [
    [t.pool(50, 16, 2), t.pool(140, 16, 2), t.stars(95, 2.5, 5), t.loose('ball', 100, 1, 0.2)],
    [t.pool(50, 16, 2), t.pool(140, 16, 2), t.stars(46, 3, 3), t.stars(136, 3, 3), t.puddle(95), t.leafyTree(80)],
  ]),
  piece('Elephants', [f.hill(40, 40, 4), f.jump(120, 4), f.bumps(160, 30, 1, 3)], [paddock(1), savanna(0)], [
    [t.boostArea(85), t.stars(128, 9, 4, 5), t.prop('barrel', 180, 0, 2)],
    [t.stars(38, 7, 3), t.balloons(80), t.stars(130, 9, 3, 5)],
  ]),
  piece('Bridge', [f.hill(100, 120, 10)], [
    [savanna(3), paddock(0), birdsOnTheHill],
    [paddock(2), birdsOnTheHill],
  ], [
    [t.stars(80, 12, 6, 8), t.sign(30), t.loose('crate', 170, mass=1.5), t.wideView(35, 170)],
    [t.boostArea(20), t.stars(96, 13, 4), t.wideView(35, 170)],
  ]),
  piece('Ditch', [f.dip(90, 26, 3), f.hill(170, 30, 3)], [paddock(2) + [garland(170)], savanna(1)], [
    [t.mud(90, 26, 3), t.stars(86, 2, 4), t.prop('cone', 150)],
    [t.mud(90, 26, 3), t.stars(168, 6, 3), t.balloons(40), t.dandelion(126, 0), t.dandelion(138, 1)],
  ]),
  piece('Safari', [f.bumps(20, 60, 1.8, 4), f.jump(140, 3.6)], [savanna(0), paddock(3)], [
    [t.stars(30, 5, 5), t.boostArea(110), t.stars(148, 8, 3, 5)],
    [t.prop('barrel', 90, 0, 2), t.prop('barrel', 95, 0, 2), t.stars(150, 9, 4, 5), stunts.peekingBush(8)],
  ]),
];

t.track('Zoo', island.track, pieces, look, island.tune,
        startScenery=[paddock(0), t.owlTree(-14), t.front(-90, 0, 2, lawn=['#9ad35f', '#6fb84a'])],
        finishScenery=[savanna(0), t.front(-10, 200, 4, y=-2.2, lawn=['#9ad35f', '#6fb84a'])])
