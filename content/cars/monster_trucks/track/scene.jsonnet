// The monster trucks' dirt track: mesas and cactus far off, stands of tyres, ramps over crushed cars, and deep mud;
// chequered flags at the bends that swing after the truck, red rocks that wake while it passes, and giant tyres on posts
// that spin with its drive.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';
local mt = (import '../menu/island.libsonnet').things;
local stunts = import 'cars/track/stunts.libsonnet';

local f = t.features;
local z = t.layers;
local art = t.art;
local look = t.look {
  road: art.sprite('dirt'),
  turf: art.sprite('dry_turf'),
  soil: art.sprite('red_soil'),
  verge: '#e9b36a',
  hills: ['#f6d6b0', '#eec08e'],
  sky: ['#ffe9c7', '#55b8ef'],
  festive: ['#ffd9b8', '#6cc6f5'],
  flying: t.skyThings(10),
  thuds: true,
};
local piece(name, parts, scenery, play) = t.piece('Trucks', name, parts, scenery, play, look);

local desert(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) mt.mesa(x, y, 7 * s),
  function(x, y, s) mt.cactus(x, y, 5 * s),
  function(x, y, s) mt.flag(x, y, 5 * s),
  function(x, y, s) mt.mesa(x, y, 5.5 * s),
  function(x, y, s) mt.cactus(x, y, 4 * s),
], seed) + [function(x, y, s) mt.fireHoop(x, y, 4 * s)], y=-4, land=['#f3cf98', '#eab97c']);
// The arena just behind the road: tyre stacks, dirt heaps and wrecks.
local arena(seed) = kit.object('Arena', position=[0, 0, 6], children=[
  local kind = kit.cycle(['tyres', 'mound', 'wreck', 'tyres', 'flag'], i + seed);
  local x = 10 + 38 * i;
  if kind == 'tyres' then mt.tyres(x, -0.2, 2.8)
  else if kind == 'mound' then art.object('dirt_mound', position=[x, -0.6], scale=2)
  else if kind == 'wreck' then art.object('crushed_car', position=[x, -0.2], scale=1.8)
  else mt.flag(x, -0.2, 2.6)
  for i in std.range(0, 5)
]);
local wrecks(x, n=3) = kit.object('Wrecks', position=[0, 0, 1.5], children=[art.object('crushed_car', position=[x + 4.5 * i, -0.1], scale=1.2) for i in std.range(0, n - 1)]);

local own = kit.sheet(import 'scenery.sheet');
local checkers(x) = t.curveFlags('Checkers', own.rig('checker_rope') { scale: 1.6 }, ['checker' + i for i in std.range(1, 5)], x);
// A red rock whose cactus blooms, whose lizard peeks out and whose dust devil whirls while the truck is near.
local redRock(x, s=1.6) = t.beside(kit.object('RedRock', [
  physics.box([24 / s, 12 / s], [0, 6 / s], trigger=true),
  anim.animator({ Idle: anim.state() }, layers=[
    anim.layer('Bloom', { Idle: anim.loop(1.4, [anim.pulse('bloom', 0.25), anim.sway('cactus', 4)]) }, weight=0),
    anim.layer('Lizard', { Idle: anim.loop(1.8, [anim.move('lizard', y=[[0, -0.5], [0.3, 0], [0.7, 0], [1, -0.5]])]) }, weight=0),
    anim.layer('Dust', { Idle: anim.loop(0.8, [anim.sway('dust', 10), anim.breathe('dust', 0.2)]) }, weight=0),
  ]),
  { type: 'Roadvale.StoneLandAnimation', stoneland: '.' },
], own.rig('red_rock')) { scale: s }, x, -0.3, 5);
// It turns on its own, and faster with the truck's drive.
local tyreSign(x) = t.beside(own.rig('tyre_sign', { tyre: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -40, clamp: 600 }] } }) { scale: 1.4 }, x, -0.1, 4.5);

// An arch through a red rock: inside, the light dims and little swifts flit about.
local arch(x) = t.beside(kit.object('Arch', [
  anim.animator({
    Light: anim.state() + anim.to('Dark', 'ShouldFadeOut == true', fade=0.5),
    Dark: anim.loop(1, anim.fade('Veil', 0.35)) + anim.to('Light', 'ShouldFadeIn == true', fade=0.6),
  }, start='Light', parameters={ ShouldFadeOut: false, ShouldFadeIn: true }),
  { type: 'Roadvale.Cave', caveMaskSprite: 'Veil', batAnimators: ['Swift0', 'Swift1', 'Swift2'] },
], [
  own.object('arch_back', position=[0, 0, 3], scale=1.9),
  own.object('arch_front', position=[0, 0, -1.2], scale=1.9),
  // The shade takes the shape of the hollow and lies behind the arch's face, so it dims the truck and the hollow only.
  own.object('arch_back', position=[0, 0, -1.15], scale=1.9, name='Veil', color=kit.alpha('#3a2e5c', 0), order=30),
  [kit.object('Swift' + i, anim.player(0.45 + 0.1 * i, [anim.scale('swift_wings', y=[1, 0.3, 1]), anim.bob('.', 0.3)]), own.rig('swift'), position=[-4 + 4 * i, 9 - i % 2, 2]) for i in std.range(0, 2)],
  kit.object('In', [physics.box([1, 16], [0, 8], trigger=true), { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
    colliderEnter: kit.bind('..', 'EnterCave') + kit.bind('..', 'RebindBatsAnimators') }], position=[-8, 0]),
  kit.object('Out', [physics.box([1, 16], [0, 8], trigger=true), { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
    colliderEnter: kit.bind('..', 'ExitCave') }], position=[9, 0]),
]), x, 0, 0);

local pieces = [
  piece('Ramps', [f.jump(60, 2.2), f.level(100, 125), f.jump(150, 2.4)], [[desert(0), arena(0), wrecks(70), tyreSign(110)], [desert(2), arena(1), wrecks(160, 2), tyreSign(100)]], [
    [t.boostArea(30), t.stars(67, 6.5, 4, 5), t.stars(157, 7, 3, 5)],
    [t.boostArea(120), t.stars(157, 7, 4, 5), t.loose('tyre', 100, 2, 0.5)],
  ]),
  piece('Mud', [f.dip(80, 26, 2.8), f.rise(155, 1.5)], [[desert(1), arena(2), checkers(160)], [desert(3), arena(3), redRock(30)]], [
    [t.mud(80, 26, 2.8), t.stars(76, 2, 5), t.stars(150, 4.5, 3), t.roadCracks(118)],
    [t.mud(80, 26, 2.8), t.prop('barrel', 140, 0, 2), t.stars(150, 4.5, 3)],
  ]),
  piece('Moguls', [f.rise(35, 0.8), f.rise(100, 0.8), f.rise(165, 0.8)], [[desert(4), arena(4)], [desert(0), arena(2)]], [
    [t.stars(20, 3.5, 8, 14), t.prop('cone', 150)],
    [t.boostArea(140), t.stars(60, 3.5, 5, 10), t.loose('tyre', 180, 2, 0.5)],
  ]),
  piece('Crusher', [f.rise(50, 1.5), f.level(95, 105), f.jump(125, 2.4)], [[desert(2), arena(0), wrecks(130, 4)], [desert(1), arena(1), wrecks(125, 3)]], [
    [t.boostArea(98), t.stars(132, 7, 4, 5), t.prop('barrel', 40, 0, 2)],
    [t.boostArea(98), t.stars(130, 7, 5, 4)],
  ]),
  piece('Canyon', [f.rise(45, 1.5), f.rise(135, -2)], [[desert(3), arena(3), redRock(150), checkers(40)], [desert(4), arena(4), checkers(40), checkers(175)]], [
    [t.stars(128, 0.5, 4), t.stars(40, 4, 3), t.loose('crate', 150, mass=1.5)],
    [t.boostArea(140), t.stars(176, 3, 3), t.prop('cone', 70)],
  ]),
  piece('Puddles', [f.dip(50, 16, 2), f.jump(120, 2.2), f.dip(170, 14, 1.8)], [[desert(0), arena(1), arch(90)], [desert(2), arena(2)]], [
    [t.pool(50, 16, 2), t.mud(170, 14, 1.8), t.stars(127, 6.5, 3, 5)],
    [t.pool(50, 16, 2), t.mud(170, 14, 1.8), t.boostArea(90), t.stars(46, 3, 3)],
  ]),
  piece('Hoops', [f.rise(66, 3.5), f.rise(168, 0.8)], [[desert(1), arena(0), checkers(60)], [desert(3), arena(4), redRock(60), tyreSign(150)]], [
    [t.stars(56, 6, 4), t.balloons(150), t.prop('barrel', 110, 0, 2)],
    [t.stars(140, 3, 5), t.sign(20), t.puddle(100), t.puddle(108)],
  ]),
  piece('Wallow', [f.dip(100, 34, 3)], [[desert(4), arena(3), tyreSign(30), redRock(170)], [desert(0), arena(1), redRock(40)]], [
    [t.mud(100, 34, 3), t.stars(100, 2, 5), t.prop('cone', 40), t.prop('cone', 44)],
    [t.mud(100, 34, 3), t.loose('tyre', 160, 2, 0.5), t.stars(92, 2, 4)],
  ]),
  piece('Stunts', [f.jump(40, 2), f.jump(100, 2.2), f.jump(160, 2.4)], [[desert(2), arena(2), wrecks(110, 2)], [desert(1), arena(0)]], [
    [t.boostArea(15), t.stars(47, 6, 3, 5), t.stars(107, 6.5, 3, 5), t.stars(167, 7, 3, 5)],
    [t.stars(104, 6.5, 5, 4), t.loose('crate', 75, mass=1.5)],
  ]),
  // The show: a loop-the-loop, with a boost before it so that every truck goes all the way round.
  piece('LoopShow', [f.level(10, 130), f.rise(168, 0.8)], [[desert(1), arena(4)], [desert(3), arena(1)]], [
    [t.boostArea(55), t.boostArea(76), stunts.loop(95, 10, look.road), t.stars(95, 18, 1), t.stars(130, 3, 3), t.burstingCrate(24, 0), t.burstingCrate(30, 1)],
    [t.boostArea(55), t.boostArea(76), stunts.loop(95, 10, look.road), stunts.trampoline(150), t.stars(150, 9, 3)],
  ]),
  // Trampolines and jelly that throw the truck up, and mud that clings to its rear wheel.
  piece('Bouncers', [f.level(10, 125), f.rise(165, 0.8)], [[desert(2), arena(3)], [desert(4), arena(0)]], [
    [stunts.stickyMud(60), stunts.trampoline(110), t.stars(110, 9, 3)],
    [stunts.stickyMud(55), stunts.jelly(90), stunts.jelly(97), stunts.trampoline(150), t.stars(150, 9, 3)],
  ]),
  piece('Bridges', [f.rise(60, 3), f.dip(150, 18, 2.2)], [[desert(3), arena(0), wrecks(20, 2)], [desert(4), arena(2)]], [
    [t.mud(150, 18, 2.2), t.stars(56, 5.5, 5), t.prop('cone', 110)],
    [t.pool(150, 18, 2.2), t.stars(146, 3, 3), t.loose('tyre', 20, 2, 0.5), t.balloons(100)],
  ]),
];

// Trucks run fast: their road is a piece longer.
t.track('Trucks', island.track, pieces, look, island.tune,
        startScenery=[desert(0), arena(0)],
        finishScenery=[desert(1), arena(2), t.front(-10, 200, 3, y=-2.2, lawn=['#e0a65c', '#c98a50'])],
        count=t.count + 1)
