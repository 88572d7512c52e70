// The big city's road: an avenue over stone foundations between towers whose windows light up as the car comes,
// banners that swing after it, a tunnel under the river, paper lanterns over the market, a pinwheel seller, the
// harbour under its bridge, a park with a carousel, hydrants that splash, pigeons that fly up, and traffic far behind.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';
local city = (import '../menu/island.libsonnet').things;
local art = kit.sheet(import 'scenery.sheet');

local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('avenue'),
  turf: art.sprite('kerb'),
  soil: art.sprite('bedrock'),
  verge: '#c9c2ea',  // the pavement behind the road
  hills: ['#e2def8', '#d0ccf5'],
  sky: ['#ffe6d2', '#6a9af0'],
  festive: ['#ffe0f0', '#8f86f2'],
  flying: t.skyThings(8),
};
local piece(name, parts, scenery, play) = t.piece('NY', name, parts, scenery, play, look);
local land = ['#d8d2ee', '#c7bfe6'];

// Stands beside the road at x, however high the road is there; `y` counts from the road, `z` is its depth.
local beside(thing, x, y=0, depth=2) = thing { position: [x, y, depth], onPiece(road):: self { position: [x, road.heightAt(x) + y, depth] } };
local carZone(width, height) = physics.box([width, height], [0, height / 2], trigger=true);
local carEvents(enter, exit=[]) = { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag', colliderEnter: enter, colliderExit: exit };

// ---- Behind the road: soft, with no outline -------------------------------------------------------------------------

local tower(id, lights) = function(x, y, s) art.rig(id, { [lights]: { components: anim.idle.pulse(0.05, 2.6) } }, [x, y]) + { scale: s };
local glass = tower('glass_tower', 'glass_lights'), stepped = tower('step_tower', 'step_lights'), round = tower('round_tower', 'round_lights');
local downtown(seed) = t.row(z.middle, -10, 210, 16, t.turn([
  function(x, y, s) glass(x, y, 4.6 * s),
  function(x, y, s) stepped(x, y, 4.2 * s),
  function(x, y, s) city.brickFlats(x, y, 7 * s),
  function(x, y, s) round(x, y, 4.4 * s),
  function(x, y, s) city.starTower(x, y, 5.6 * s),
  function(x, y, s) city.crownTower(x, y, 6.6 * s),
  function(x, y, s) glass(x, y, -3.8 * s),
], seed) + [function(x, y, s) stepped(x, y, 3.6 * s)], y=-4, land=land);
local park(seed) = t.row(z.middle, -10, 210, 20, t.turn([
  function(x, y, s) diorama.tree(x, y, 8 * s),
  function(x, y, s) city.carousel(x, y, 5.5 * s),
  function(x, y, s) diorama.tree(x, y, 7 * s),
  function(x, y, s) city.starTower(x, y, 3.6 * s),
  function(x, y, s) diorama.bush(x, y, 7 * s),
  function(x, y, s) round(x, y, 2.6 * s),
], seed) + [function(x, y, s) diorama.tree(x, y, 7.5 * s)], y=-4, land=['#b6e89a', '#9bdc8c']);
// Taller towers farther back, pale with the distance and without their lights, between the streets and the horizon.
local uptown(seed) = t.row(70, -40, 240, 26, t.turn([
  function(x, y, s) art.object('glass_tower', position=[x, y], scale=7 * s, color='#e3e1fa'),
  function(x, y, s) art.object('step_tower', position=[x, y], scale=6.4 * s, color='#eceafc'),
  function(x, y, s) art.object('round_tower', position=[x, y], scale=6 * s, color='#e8e4fb'),
  function(x, y, s) art.object('glass_tower', position=[x, y], scale=-5.6 * s, color='#eceafc'),
], seed) + [function(x, y, s) art.object('step_tower', position=[x, y], scale=5.4 * s, color='#e3e1fa')], y=-6);
// The far towers, in a ring of tiles that walks along with the car.
local farSkyline = kit.object('Far', { type: 'Roadvale.BackgroundPiece', length: 400, positionY: -6, _firstBackgroundBeginPoint: 'Begin', _backgrounds: ['Tile' + i for i in std.range(0, 2)] }, [
  kit.object('Begin', position=[-600, 0, z.far]),
  [kit.object('Tile' + i, active=false, children=[
    kit.object('Ground', render.ground([[-200, 6], [200, 6]], -90, color=look.hills[1])),
    [art.object('far_skyline', position=[-200 + 100 * k + 30 * i, 5.5, 10], scale=[7 + 2 * ((k + i) % 3), 8 + 3 * ((k + 2 * i) % 2)], color=look.hills[0]) for k in std.range(0, 3)],
  ]) for i in std.range(0, 2)],
]);
// Little cars that go along a street behind the road, each its own way.
local traffic(seed) = kit.object('Traffic', position=[0, -1.5, 14], components=render.ground([[-20, -1], [-10, 0.2], [210, 0.2], [220, -1]], -20, color='#a9a3d6', bottomColor='#c7bfe6'), children=[
  local kind = kit.cycle(['mini_taxi', 'mini_bus', 'mini_van', 'mini_taxi'], i + seed);
  kit.object('Car' + i, [anim.idle.drift(18 + 4 * (i % 3), 14 + 3 * i), anim.idle.bob(0.04, 0.5)], art.object(kind, scale=(if i % 2 == 0 then 2.4 else -2.4)), position=[20 + 44 * i, 0.25])
  for i in std.range(0, 3)
]);

// Brick houses whose windows light up, and whose cat looks out, while the car is near.
local brownstones(x) = beside(kit.object('Brownstones', [
  anim.animator({ Idle: anim.state() }, layers=[
    anim.layer('Lights', { Idle: anim.loop(1.6, [anim.pulse('brownstone/brown_lights', 0.04), anim.move('brownstone/window_cat', y=[[0, -0.3], [0.3, 0], [0.8, 0], [1, -0.3]])]) }, weight=0),
  ]),
  { type: 'Roadvale.ToysHomeController' },
], [
  art.rig('brownstone') { scale: 1.9 },
  kit.object('Near', [carZone(30, 10), carEvents(kit.bind('..', 'TriggerEnter', 1), kit.bind('..', 'TriggerExit', 1))]),
]), x, -0.2, 5);

// A lamp post whose banners swing after the car and flutter back.
local banners(x) = beside(kit.object('Banners', [
  carZone(8, 8),
  { type: 'Roadvale.CurveFlags', amplitude: 15, parametrName: 'value' },
  anim.animator({
    Idle: anim.blend('value', [
      [0, [anim.turn('banner' + i, -28) for i in std.range(1, 3)]],
      [0.5, [anim.turn('banner' + i, 0) for i in std.range(1, 3)]],
      [1, [anim.turn('banner' + i, 28) for i in std.range(1, 3)]],
    ]),
  }, parameters={ value: 0.5 }),
  sound.sound('whoosh', volume=0.5),
], art.rig('banner_post') { scale: 1.3 }), x, 0, 1.2);

// The tunnel under the river: inside, the light dims and the pigeons stir on the ledges.
local tunnel(x) = beside(kit.object('Tunnel', [
  anim.animator({
    Light: anim.state() + anim.to('Dark', 'ShouldFadeOut == true', fade=0.5),
    Dark: anim.loop(1, anim.fade('Veil', 0.35)) + anim.to('Light', 'ShouldFadeIn == true', fade=0.6),
  }, start='Light', parameters={ ShouldFadeOut: false, ShouldFadeIn: true }),
  { type: 'Roadvale.Cave', caveMaskSprite: 'Veil', batAnimators: ['Pigeon0', 'Pigeon1', 'Pigeon2'] },
], [
  art.object('tunnel_back', position=[0, 0, 3], scale=2.2),
  art.object('tunnel_front', position=[0, 0, -1.2], scale=2.2),
  // The shade takes the shape of the tunnel's inside and lies behind its arch, so it dims the car and the hollow only.
  art.object('tunnel_back', position=[0, 0, -1.15], scale=2.2, name='Veil', color=kit.alpha('#3a2e5c', 0), order=30),
  [kit.object('Pigeon' + i, anim.player(0.6 + 0.1 * i, [anim.turn('pigeon/pigeon_wing', [0, 30, 0]), anim.bob('.', 0.15)]), art.rig('pigeon'), position=[-5 + 5 * i, 8.6 - (i % 2) * 0.6, 2], scale=1.4) for i in std.range(0, 2)],
  kit.object('In', [physics.box([1, 16], [0, 8], trigger=true), carEvents(kit.bind('..', 'EnterCave') + kit.bind('..', 'RebindBatsAnimators'))], position=[-8, 0]),
  kit.object('Out', [physics.box([1, 16], [0, 8], trigger=true), carEvents(kit.bind('..', 'ExitCave'))], position=[9, 0]),
]), x, 0, 0);

// Paper lanterns that bob on their wire over the market.
local lanterns(x) = beside(kit.object('Lanterns', children=[
  art.object('lantern_wire', scale=1.4),
] + [
  kit.object('Lantern', { type: 'Roadvale.AnimationChinaLightern' }, art.object(if i % 2 == 0 then 'paper_lantern' else 'paper_lantern_yellow', scale=1.4),
             position=[-4.6 + 2.3 * i, 5.5 - (if i == 1 || i == 3 then 0.6 else if i == 2 then 0.8 else 0)])
  for i in std.range(0, 4)
]), x, 0, 3.5);

// A pinwheel seller: the wheels turn in the breeze, and faster with the car's drive.
local pinwheels(x) = beside(art.rig('pinwheel_cart', {
  pinwheel1: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -60, clamp: 700 }] },
  pinwheel2: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -90, clamp: 800 }] },
  pinwheel3: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -45, clamp: 600 }] },
}) { scale: 1.5 }, x, -0.1, 3);
local stall(x) = beside(art.object('food_stall', scale=1.5), x, -0.1, 4.5);

// The harbour behind the road: water, a ferry and a tug bobbing on it, bollards on the quay, and the bridge.
local harbour(from, to) = kit.object('Harbour', position=[0, -1.4, 10], components=render.ground([[from - 20, -4], [from, 0], [to, 0], [to + 20, -4]], -30, color='#8fdcf5', bottomColor='#5fc4ee'), children=[
  art.rig('harbour_bridge', { bridge_lamps: { components: anim.idle.pulse(0.08, 1.8) } }, [(from + to) / 2, 3.4, 14]) + { scale: 3 },
  kit.object('Ferry', [anim.idle.bob(0.12, 2.6), anim.idle.sway(1.5, 3.4), anim.idle.drift(10, 30)], art.object('ferry', scale=2.2), position=[from + (to - from) * 0.3, 0.12, -0.3]),
  kit.object('Tug', [anim.idle.bob(0.15, 1.9), anim.idle.sway(2.5, 2.4), anim.idle.drift(6, 18)], art.object('tug', scale=-2.2), position=[from + (to - from) * 0.75, 0.1, -0.6]),
  kit.object('Crest', render.box([to - from, 0.35], color='#d4f3ff'), position=[(from + to) / 2, -0.1, 1]),
  [art.object('bollard', position=[from + 14 * k, -0.2, -2], scale=1.4) for k in std.range(0, std.floor((to - from) / 14))],
]);

// ---- What the car meets ---------------------------------------------------------------------------------------------

// A hydrant that splashes the car as it goes by, and hops with a squirt under a finger.
local hydrant(x) = beside(kit.object('Hydrant', [
  physics.box([3, 3], [0, 1], trigger=true),
  { type: 'Roadvale.WaterParticles', delay: 0.4, offset: [0, 1.6, -0.5], splash: 'Spray', soundFX: '.' },
  sound.source('squirt', volume=0.7),
], [
  touch.poke(art.object('hydrant', scale=1.3), touch.answers(3, ['squirt', 'boing', 'splash_small']), [-1.2, 0, 2.4, 2.6], z=-1),
  particles.splash('Spray', particles.driven + { sortingOrder: 9, direction: 80 }) + { position: [0, 1.4] },
]), x, 0, 0.8);

// Pigeons pecking on the pavement fly up as the car comes, and settle again after it.
local pigeons(x) = beside(kit.object('Pigeons', [
  carZone(10, 8),
  anim.animator({
    Idle: anim.loop(1.4, [anim.turn('Flock/Pigeon' + i + '/pigeonTouch/pigeon', [0, 0, 20, 0]) for i in std.range(0, 2)]) + anim.to('Fly', 'Cheer == true'),
    Fly: anim.loop(0.5, [anim.move('Flock', y=[[0, 0], [0.5, 1.8], [1, 2.4]])] + [anim.turn('Flock/Pigeon' + i + '/pigeonTouch/pigeon/pigeon_wing', [0, 50, 0]) for i in std.range(0, 2)]) + anim.to('Idle', 'Cheer == false', fade=0.6),
  }),
  { type: 'Roadvale.OnColliderPlayAnimation', boolParameterValue: 'Cheer' },
  { type: 'Roadvale.KeepAnimatorState' },
  sound.sound('flap', volume=0.6),
  carEvents(kit.bind('.', 'PlaySound')),
], [
  // Each pigeon answers a finger too, with a coo and a flutter of its own.
  kit.object('Flock', children=[
    kit.object('Pigeon' + i, children=touch.poke(art.rig('pigeon'), touch.answers(1, ['flap', 'squeak', 'boing']), [-1, -0.1, 2, 1.8], z=-0.5),
               position=[-2.4 + 2.4 * i, 0.05], scale=[if i == 1 then -1.6 else 1.6, 1.6, 1])
    for i in std.range(0, 2)
  ]),
]), x, 0, 1.5);

// Roadworks in the city: a barrier of cones, and a tall stack.
local cones(x) = [t.prop('cone', x), t.prop('cone', x + 3), t.prop('cone', x + 6)];

local pieces = [
  piece('Avenue', [f.rise(60, 2.5), f.bumps(125, 50, 0.8, 4)], [
    [downtown(0), uptown(0), traffic(0), brownstones(40), banners(100), banners(170), t.front(0, 200, 1)],
    [downtown(3), uptown(3), brownstones(130), banners(30)],
  ], [
    [t.stars(56, 6, 4), pigeons(150), t.sign(110)],
    [t.stars(126, 4, 5), hydrant(80), t.loose('ball', 170, 1, 0.2)],
  ]),
  piece('Bridge', [f.rise(100, 5)], [
    [harbour(-10, 210), banners(20), banners(180)],
    [harbour(-10, 210), traffic(1)],
  ], [
    [t.stars(96, 8.5, 5), t.wideView(40, 160)],
    [t.stars(70, 6.5, 3), t.stars(126, 6.5, 3), t.balloons(100)],
  ]),
  piece('Tunnel', [f.bumps(140, 50, 0.8, 2)], [
    [downtown(1), uptown(1), tunnel(60)],
    [park(2), tunnel(60), banners(150)],
  ], [
    [t.stars(56, 3, 5), t.boostArea(110), pigeons(170)],
    [t.stars(52, 3, 4), t.loose('crate', 130, mass=1.5), t.stars(150, 4, 3)],
  ]),
  piece('Market', [f.rise(45, 1.5), f.jump(140, 2.6)], [
    [downtown(2), uptown(2), lanterns(70), stall(95), pinwheels(112)],
    [downtown(4), uptown(4), traffic(2), lanterns(40), stall(60), pinwheels(170)],
  ], [
    [t.stars(36, 4.5, 3), t.stars(148, 7.5, 3, 5), t.loose('ball', 80, 1, 0.2)],
    [t.boostArea(105), t.stars(150, 7.5, 4, 5), hydrant(30)],
  ]),
  piece('Park', [f.dip(90, 22, 2.4), f.rise(155, 1.5)], [
    [park(0), banners(40), banners(140), t.front(0, 60, 2), t.front(130, 200, 3)],
    [park(3), lanterns(150)],
  ], [
    [t.pool(90, 22, 2.4), t.splashing(90, 22), t.stars(86, 3, 4), t.balloons(150)],
    [t.pool(90, 22, 2.4), t.stars(162, 4.4, 3), pigeons(30)],
  ]),
  piece('Harbour', [f.bumps(20, 60, 0.8, 3), f.dip(140, 20, 2.2)], [
    [harbour(-10, 210), pinwheels(60)],
    [harbour(-10, 210), stall(70)],
  ], [
    [t.pool(140, 20, 2.2), t.stars(30, 4, 5, 9), t.prop('barrel', 100, 0, 2)],
    [t.pool(140, 20, 2.2), t.stars(136, 3, 4), t.loose('tyre', 60, 2, 0.5)],
  ]),
  piece('Roadworks', [f.hill(40, 40, 2), f.dip(110, 16, 1.8), f.jump(165, 2.6)], [
    [downtown(5), uptown(5), brownstones(60)],
    [downtown(1), uptown(1), traffic(3), banners(90)],
  ], [
    [t.mud(110, 16, 1.8), cones(60), t.stars(176, 7, 3), t.prop('barrel', 140, 0, 2)],
    [t.mud(110, 16, 1.8), t.barrier('barrel', 70, 0, 2), t.stars(105, 4, 3), t.stack(135)],
  ]),
  piece('Crossing', [f.bumps(10, 80, 0.9, 6), f.rise(148, 2.2)], [
    [downtown(2), uptown(2), brownstones(150), banners(60)],
    [park(1), traffic(0), t.front(0, 200, 6)],
  ], [
    [t.stars(20, 4, 8, 9), pigeons(110), hydrant(180)],
    [t.boostArea(100), t.stars(146, 5.5, 4), t.sign(40)],
  ]),
  piece('Rooftops', [f.jump(40, 2.4), f.jump(110, 3), f.hill(175, 30, 1.5)], [
    [downtown(4), uptown(4), lanterns(150)],
    [downtown(0), uptown(0), brownstones(80)],
  ], [
    [t.boostArea(15), t.stars(48, 7, 3, 5), t.stars(120, 10, 3, 5)],
    [t.boostArea(85), t.stars(120, 9.5, 4, 5), t.loose('tyre', 175, 2, 0.5)],
  ]),
  piece('Hydrants', [f.rise(55, 2.5), f.bumps(130, 50, 0.8, 3)], [
    [downtown(3), uptown(3), brownstones(120), traffic(1)],
    [park(4), banners(70), banners(160), t.front(0, 200, 4)],
  ], [
    [hydrant(20), hydrant(100), t.stars(52, 5.5, 3), t.puddle(160)],
    [hydrant(140), t.stars(140, 3, 4), pigeons(60)],
  ]),
];

t.track('NY', island.track, pieces, look, island.tune, far=farSkyline,
        startScenery=[downtown(0), uptown(0), traffic(0), banners(-20)],
        finishScenery=[park(0), banners(40), t.front(-10, 200, 5, y=-2.2)])
