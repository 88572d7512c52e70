// The city's road: houses and shops behind it, a park, puddles and a building site on it; bunting at the bends that
// swings after the car, a house whose cat waves from its window as the car passes, and lanterns over the park.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';
local city = (import '../menu/island.libsonnet').things;

local f = t.features;
local z = t.layers;
local art = t.art;
local look = t.look { verge: '#9be08c', hills: ['#cfeaf6', '#bfe6d6'], flying: t.skyThings(12) };
local piece(name, parts, scenery, play) = t.piece('City', name, parts, scenery, play, look);

// The street behind the road, far enough back to pass slowly.
local street(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) city.house(x, y, 7.7 * s),
  function(x, y, s) diorama.tree(x, y, 8 * s),
  function(x, y, s) city.flats(x, y, 7 * s),
  function(x, y, s) city.shop(x, y, 6.7 * s),
  function(x, y, s) diorama.tree(x, y, 7 * s),
  function(x, y, s) city.clockTower(x, y, 3.8 * s),
], seed) + [function(x, y, s) city.house(x, y, 7 * s)], y=-4, land=['#b6e89a', '#9bdc8c']);
local park(seed) = [t.row(z.middle, -10, 210, 26, t.turn([
  function(x, y, s) diorama.tree(x, y, 6.7 * s),
  function(x, y, s) city.bigWheel(x, y, 4.6 * s),
  function(x, y, s) diorama.pine(x, y, 8 * s),
  function(x, y, s) diorama.tree(x, y, 5.7 * s),
  function(x, y, s) diorama.bush(x, y, 7 * s),
], seed) + [function(x, y, s) diorama.pine(x, y, 7 * s)], y=-4, land=['#b6e89a', '#9bdc8c'])];
// Lamps and benches along the kerb, just behind the car. They follow the road up a hill, and leave out a dip, where
// they would stand in the water.
local kerbAlong(from, to, heightAt) = kit.object('Kerb', position=[0, 0, 2], children=[
  art.object(if i % 3 == 2 then 'bench' else 'lamp_post', position=[from + 24 * i, 0.3 + heightAt(from + 24 * i)], scale=if i % 3 == 2 then 1.2 else 1.5)
  for i in std.range(0, std.floor((to - from) / 24))
  if heightAt(from + 24 * i) > -0.2
]);
local kerb(from, to) = kerbAlong(from, to, function(x) 0) { onPiece(road):: kerbAlong(from, to, road.heightAt) };
local own = kit.sheet(import 'scenery.sheet');
local beside = t.beside;
local carZone(width, height) = physics.box([width, height], [0, height / 2], trigger=true);

// Bunting on striped poles that swings after the car and flutters back.
local bunting(x) = t.curveFlags('Bunting', own.rig('bunting') { scale: 1.6 }, ['flag' + i for i in std.range(1, 5)], x);

// A house whose shutters swing open, whose flowers nod and whose cat waves while the car is near. A tap makes the cat
// jump up and one of the pets of the street call out.
local catHouse(x) = beside(kit.object('CatHouse', [
  physics.box([7, 9], [0, 4.5], trigger=true),
  { type: 'Roadvale.SoundRandom', _soundSO: 'cars/track/voices' },
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'PlayRandomClip', 2) + kit.bind('.:Animator', 'SetTrigger', 'Tap') },
  anim.animator({
    Idle: anim.state() + anim.to('Jump', 'Tap'),
    Jump: anim.once(0.8, [anim.hop('cat', 0.5), anim.wiggle('paw', 30), anim.wiggle('shutter_left', 10), anim.wiggle('shutter_right', 10)]) + anim.next('Idle'),
  }, parameters={ Tap: 'trigger' }, layers=[
    anim.layer('Hello', { Idle: anim.loop(1.2, [
      anim.turn('shutter_left', [[0, 0], [0.5, -14], [1, 0]]),
      anim.turn('shutter_right', [[0, 0], [0.5, 14], [1, 0]]),
      anim.turn('paw', [[0, 0], [0.25, 30], [0.5, -10], [0.75, 30], [1, 0]]),
      anim.sway('flower_box', 3, 2),
    ]) }, weight=0),
  ]),
  { type: 'Roadvale.ToysHomeController' },
], [
  own.rig('town_house') { scale: 2.6 },
  // On the sensors' layer, which fingers pass through, so that a finger finds the house and the sun in the sky behind.
  kit.object('Near', [
    carZone(26, 10),
    { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
      colliderEnter: kit.bind('..', 'TriggerEnter', 1), colliderExit: kit.bind('..', 'TriggerExit', 1) },
  ], position=[0, 0, 0.5], layer='Sensor'),
]), x, -0.2, 4.5);

// A pigeon on a lamp post takes off as the car comes near, or at a tap, flies a loop over the road and settles
// on its lamp again, where it bobs and waits for the next one.
local pigeonLamp(x) = beside(kit.object('PigeonLamp', children=[
  art.object('lamp_post', scale=1.5),
  kit.object('Pigeon', position=[0.22, 3.25, -0.1], components=[
    physics.box([2, 1.6], [0, 0.6], trigger=true),
    anim.animator({
      Idle: anim.once(3.2, [
        anim.move('.', x=[[0, 0], [0.25, 2.5], [0.5, 5], [0.75, 2.5], [1, 0]], y=[[0, 0], [0.2, 2.4], [0.5, 3.4], [0.8, 1.8], [1, 0]]),
        anim.flip('Bird', [[0, 0], [0.45, 0], [0.55, 180], [0.95, 180], [1, 0]]),
        anim.during(0, 0.92, anim.repeat(16, anim.turn('Bird/city_pigeon/city_pigeon_wing', [0, 55, 0]))),
      ]) + anim.event(0.01, 'PlaySound') + anim.event(0.99, 'Reset'),
    }) { enabled: false },
    { type: 'Pigeon' },
    sound.sound('flap', volume=0.7),
    { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'Tap') },
  ], children=kit.object('Bird', anim.idle.bob(0.04, 0.9), own.rig('city_pigeon') { scale: 1.6 })),
  // The road before the lamp, where the coming car sets it off in sight.
  kit.object('Before', [
    carZone(8, 6),
    { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag', colliderEnter: kit.bind('../Pigeon:Animator', 'SetEnabled', true) },
  ], position=[-12, 0, 0.5], layer='Sensor'),
]), x, 0.3, 2.1);

// Paper lanterns that bob on a wire over the park.
local lanterns(x) = beside(kit.object('Lanterns', children=[
  own.object('lantern_wire', scale=1.4),
] + [
  kit.object('Lantern', { type: 'Roadvale.AnimationChinaLightern' }, own.object(if i % 2 == 0 then 'paper_lantern' else 'paper_lantern_blue', scale=1.4),
             position=[-4.4 + 2.9 * i, 5 - (if i == 1 || i == 2 then 0.55 else 0)])
  for i in std.range(0, 3)
]), x, 0, 3.5);

// The street works' little crane: a tap swings its boom round and back and sets its hook swinging.
local crane(x) = beside(kit.object('Crane', [
  physics.box([9, 9], [2, 4], trigger=true),
  anim.animator({
    Idle: anim.loop(5, [anim.sway('crane_boom', 2), anim.sway('crane_hook', 4, 2)]) + anim.to('Swing', 'Tap'),
    Swing: anim.once(1.8, [anim.turn('crane_boom', [[0, 0], [0.3, 12], [0.65, -6], [1, 0]]), anim.wiggle('crane_hook', 25)]) + anim.next('Idle'),
  }, parameters={ Tap: 'trigger' }),
  { type: 'Roadvale.RedCraneCar', parametr: 'Tap' },
  sound.sound('horn_truck', volume=0.6),
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'PlaySound') },
], own.rig('street_crane') { scale: 1.7 }), x, -0.1, 3);

local bushes(xs) = kit.object('Bushes', position=[0, -1.6, z.near], children=[
  kit.extend(art.object('hedge', position=[x, 0], order=20, scale=1.6), [{ type: 'Roadvale.Reusable.ObjectViewCars' }]) for x in xs
]);

local pieces = [
  piece('Hills', [f.hill(50, 56, 5), f.hill(130, 70, 6)], [
    [street(0), kerb(4, 200), t.front(0, 200, 1), bunting(50), pigeonLamp(118)],
    [park(1), kerb(10, 200), lanterns(90)],
  ], [
    [t.stars(44, 9, 3), t.stars(124, 12, 4), t.prop('cone', 95), t.prop('cone', 99), t.owlTree(160)],
    [t.stars(90, 3, 5), t.sign(20), t.loose('crate', 170, mass=2), t.puddle(92)],
  ]),
  piece('Jump', [f.bumps(20, 30, 1.2), f.jump(110, 3.6)], [
    [street(2), bushes([40, 150]), t.front(0, 90, 8)],
    [park(3), kerb(0, 200)],
  ], [
    [t.stars(118, 10, 4, 5), t.boostArea(80), t.balloons(170)],
    [t.stars(112, 9, 3, 5), t.boostArea(75), t.loose('ball', 160, 1, 0.2)],
  ]),
  piece('Puddles', [f.dip(55, 16, 2.2), f.dip(140, 18, 2.4)], [
    [street(4), kerb(4, 200), catHouse(95)],
    [park(0), bushes([20, 100, 180]), lanterns(95)],
  ], [
    [t.pool(55, 16, 2.2), t.pool(140, 18, 2.4), t.stars(52, 3, 3), t.stars(136, 3.5, 3), t.sign(95), t.leafyTree(22)],
    [t.pool(55, 16, 2.2), t.pool(140, 18, 2.4), t.stars(90, 2.5, 4), t.loose('ball', 100, 1, 0.2), t.owlTree(96)],
  ]),
  piece('Works', [f.hill(40, 40, 3), f.dip(110, 14, 1.8), f.jump(165, 3.5)], [
    [street(1), kerb(0, 80), t.front(0, 80, 7), crane(130)],
    [park(2), crane(70)],
  ], [
    [t.mud(110, 14, 1.8), [t.loose('crate', 60 + 4 * i, mass=1.5) for i in std.range(0, 2)], t.stars(176, 8, 3), t.prop('cone', 140)],
    [t.mud(110, 14, 1.8), t.prop('barrel', 65, 0, 2), t.barrier('barrel', 70, 0, 2), t.stars(105, 4, 3), t.stack(133), t.sparkCones(80)],
  ]),
  piece('Rollers', [f.bumps(10, 80, 1.5, 6), f.hill(150, 60, 5)], [
    [street(3), bushes([30, 120]), bunting(150)],
    [park(4), kerb(0, 200), t.front(0, 200, 4), bunting(150)],
  ], [
    [t.stars(30, 5, 6, 10), t.balloons(100), t.stars(146, 10, 3)],
    [t.stars(140, 11, 5), t.boostArea(110), t.sign(60), t.owlTree(20)],
  ]),
  piece('Ramps', [f.jump(40, 3), f.jump(110, 3.4), f.hill(175, 30, 2)], [
    [street(5), kerb(130, 200)],
    [park(1), bushes([80, 160])],
  ], [
    [t.boostArea(15), t.stars(48, 8, 3, 5), t.stars(120, 12, 3, 5)],
    [t.boostArea(85), t.stars(120, 11, 4, 5), t.loose('tyre', 175, 2, 0.5)],
  ]),
  piece('Fountain', [f.dip(100, 22, 2.6)], [
    [park(0), kerb(0, 70), kerb(130, 200), lanterns(100)],
    [street(2), bushes([30, 170]), catHouse(60)],
  ], [
    [t.pool(100, 22, 2.6), t.splashing(100, 22), t.stars(96, 3.5, 4), t.balloons(40), t.sign(150), t.dandelion(60)],
    [t.pool(100, 22, 2.6), t.splashing(100, 22), t.stars(30, 2.5, 5), t.loose('ball', 160, 1, 0.2), t.loose('ball', 166, 1, 0.2)],
  ]),
  piece('Valley', [f.hill(30, 40, 4), f.dip(90, 30, 5), f.hill(160, 50, 6)], [
    [street(4), kerb(0, 40), bunting(30), bunting(160)],
    [park(3), bunting(160)],
  ], [
    [t.stars(90, -2, 4), t.stars(160, 9, 3), t.loose('crate', 120, mass=2), t.wideView(60, 185)],
    [t.boostArea(115), t.stars(158, 9, 4), t.prop('cone', 30), t.prop('cone', 34)],
  ]),
  piece('Crossing', [f.bumps(30, 40, 0.8, 4), f.jump(140, 3.8)], [
    [street(0), kerb(0, 200), catHouse(40)],
    [park(2), bushes([50, 110]), lanterns(150), pigeonLamp(84)],
  ], [
    [t.prop('barrel', 90, 0, 2), t.loose('crate', 96, mass=1.5), t.stars(148, 8, 3, 5), t.balloons(60)],
    [t.boostArea(105), t.stars(150, 9, 4, 5), t.sign(40), t.puddle(80), t.puddle(88), t.owlTree(120)],
  ]),
  piece('Mud', [f.dip(60, 20, 2), f.hill(140, 40, 5)], [
    [park(4), bushes([100, 190])],
    [street(1), kerb(100, 200)],
  ], [
    [t.mud(60, 20, 2), t.stars(56, 3, 4), t.stars(138, 8, 3), t.owlTree(105)],
    [t.mud(60, 20, 2), t.loose('tyre', 110, 2, 0.5), t.stars(140, 8, 3), t.rollingBall(172)],
  ]),
];

t.track('City', island.track, pieces, look, island.tune,
        startScenery=[street(0), kerb(-80, 0), t.front(-90, 0, 3), t.owlTree(-16), bunting(-8), catHouse(-26), pigeonLamp(34)],
        finishScenery=[park(0), kerb(0, 60), t.front(-10, 200, 5, y=-2.2), catHouse(120)])
