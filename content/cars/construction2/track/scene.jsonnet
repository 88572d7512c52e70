// The quarry's road: through lilac hills and pines, past rock faces that come alive as the car passes, into a tunnel
// that darkens round it and wakes its bats, under lanterns on a wire and beside a conveyor whose pulley turns faster
// with the car.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local t = import 'cars/track/track.libsonnet';
local quarry = (import 'cars/construction2/menu/island.libsonnet').things;
local art = kit.sheet(import 'scenery.sheet');

local f = t.features;
local z = t.layers;
local look = t.look {
  road: t.art.sprite('dirt'),
  turf: t.art.sprite('dry_turf'),
  soil: t.art.sprite('red_soil'),
  verge: '#c6bae6',
  hills: ['#f0ebfa', '#e2daf4'],
  sky: ['#f6f0ff', '#64aeee'],
  festive: ['#ffe6f4', '#7cc8ff'],
  flying: t.skyThings(8),
  thuds: true,
};
local piece(name, parts, scenery, play) = t.piece('Quarry', name, parts, scenery, play, look);

// Stands beside the road at x, however high the road is there; `y` counts from the road, `z` is its depth.
local beside(thing, x, y=0, depth=2) = thing { position: [x, y, depth], onPiece(road):: self { position: [x, road.heightAt(x) + y, depth] } };
local carZone(width, height) = physics.box([width, height], [0, height / 2], trigger=true);

// A rock face whose crystals glint, whose mole peeks out and whose bird lands while the car is near.
local rockFace(x, s=1.6) = beside(kit.object('RockFace', [
  carZone(24 / s, 12 / s),
  anim.animator({ Idle: anim.state() }, layers=[
    anim.layer('Glints', { Idle: anim.loop(1.2, anim.pulse('glints', 0.15)) }, weight=0),
    anim.layer('Mole', { Idle: anim.loop(1.6, [anim.move('mole', y=[[0, -0.9], [0.3, 0], [0.7, 0], [1, -0.9]])]) }, weight=0),
    anim.layer('Bird', { Idle: anim.loop(0.9, [anim.hop('bird', 0.3)]) }, weight=0),
  ]),
  { type: 'Roadvale.StoneLandAnimation', stoneland: '.' },
], art.rig('rock_wall')) { scale: s }, x, -0.3, 5);

// A tunnel over the road: inside, the light dims and the bats flap about.
local tunnel(x) = beside(kit.object('Tunnel', [
  anim.animator({
    Light: anim.state() + anim.to('Dark', 'ShouldFadeOut == true', fade=0.5),
    Dark: anim.loop(1, anim.fade('Veil', 0.35)) + anim.to('Light', 'ShouldFadeIn == true', fade=0.6),
  }, start='Light', parameters={ ShouldFadeOut: false, ShouldFadeIn: true }),
  { type: 'Roadvale.Cave', caveMaskSprite: 'Veil', batAnimators: ['Bat0', 'Bat1', 'Bat2'] },
], [
  art.object('tunnel_back', position=[0, 0, 3], scale=2.2),
  art.object('tunnel_front', position=[0, 0, -1.2], scale=2.2),
  // The shade takes the shape of the tunnel's inside and lies behind its arch, so it dims the car and the hollow only.
  art.object('tunnel_back', position=[0, 0, -1.15], scale=2.2, name='Veil', color=kit.alpha('#3a2e5c', 0), order=30),
  [kit.object('Bat' + i, anim.player(0.5 + 0.1 * i, [anim.scale('bat', y=[1, 0.4, 1]), anim.bob('.', 0.3)]), art.rig('bat'), position=[-4 + 4 * i, 9 - i % 2, 2]) for i in std.range(0, 2)],
  kit.object('In', [physics.box([1, 16], [0, 8], trigger=true), { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
    colliderEnter: kit.bind('..', 'EnterCave') + kit.bind('..', 'RebindBatsAnimators') }], position=[-8, 0]),
  kit.object('Out', [physics.box([1, 16], [0, 8], trigger=true), { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
    colliderEnter: kit.bind('..', 'ExitCave') }], position=[9, 0]),
]), x, 0, 0);

// Lanterns that bob on a wire between two posts.
local lanterns(x) = beside(kit.object('Lanterns', children=[
  art.object('wire_posts', scale=1.4),
] + [
  kit.object('Lantern', { type: 'Roadvale.AnimationChinaLightern' }, art.object('lantern', scale=1.4), position=[-4.2 + 2.8 * i, 4.9 - (if i == 1 || i == 2 then 0.5 else 0)])
  for i in std.range(0, 3)
]), x, 0, 3.5);

// A conveyor to the crusher, whose pulley turns faster with the car's drive.
local conveyor(x) = beside(art.rig('pulley_belt', { pulley: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -50, clamp: 600 }] } }) { scale: 1.5 }, x, -0.1, 4.5);

local hills(seed) = t.row(z.middle, -10, 210, 28, t.turn([
  function(x, y, s) quarry.rockFace(x, y, 6 * s),
  function(x, y, s) quarry.pine(x, y, 5 * s),
  function(x, y, s) quarry.crusher(x, y, 5 * s),
  function(x, y, s) quarry.pine(x, y, 6 * s),
  function(x, y, s) quarry.lampPost(x, y, 4 * s),
], seed) + [function(x, y, s) quarry.pine(x, y, 4.5 * s)], y=-4, land=['#d9d0f0', '#c6bae6']);
local boulders(seed) = kit.object('Boulders', position=[0, 0, 8], children=[
  local kind = kit.cycle(['boulders', 'pine', 'boulders', 'lamp'], i + seed);
  local x = 14 + 36 * i;
  if kind == 'boulders' then quarry.boulders(x, -0.3, 2.2)
  else if kind == 'pine' then quarry.pine(x, -0.3, 2.4)
  else quarry.lampPost(x, -0.3, 1.8)
  for i in std.range(0, 5)
]);
local far = kit.object('FarRidge', position=[0, 0, 60], children=[art.object('far_ridge', position=[40 + 90 * i, -2], scale=9) for i in std.range(0, 2)]);

local pieces = [
  piece('Tunnel', [f.rise(150, 1.5)], [[hills(0), boulders(0), far, tunnel(60)], [hills(1), boulders(1), far, tunnel(60), rockFace(150)]], [
    [t.stars(50, 3, 5), t.stars(146, 4.4, 3), t.prop('barrel', 110, 0, 2)],
    [t.stars(56, 3, 4), t.boostArea(110), t.loose('crate', 180, mass=1.5)],
  ]),
  piece('Faces', [f.rise(62, 2.8), f.jump(150, 2.4)], [[hills(2), boulders(2), rockFace(30), rockFace(120, 1.3)], [hills(3), boulders(3), rockFace(90)]], [
    [t.stars(56, 5.8, 4), t.stars(156, 7.5, 3, 5), t.prop('cone', 100)],
    [t.boostArea(120), t.stars(160, 7.5, 4, 5), t.loose('tyre', 24, 2, 0.5)],
  ]),
  piece('Gravel', [f.bumps(10, 110, 1, 6), f.rise(158, 1.2)], [[hills(4), boulders(4), conveyor(90)], [hills(0), boulders(1), lanterns(60)]], [
    [t.stars(20, 4, 8, 13), t.prop('barrel', 140, 0, 2)],
    [t.boostArea(130), t.stars(70, 4, 5, 8), t.loose('tyre', 185, 2, 0.5)],
  ]),
  piece('Pond', [f.dip(70, 24, 2.6), f.rise(150, 1.8)], [[hills(1), boulders(2), lanterns(150)], [hills(2), boulders(3), conveyor(40)]], [
    [t.pool(70, 24, 2.6), t.splashing(70, 24), t.stars(150, 4.7, 3)],
    [t.pool(70, 24, 2.6), t.stars(66, 2, 4), t.prop('cone', 120)],
  ]),
  piece('Ridge', [f.rise(100, 4.5)], [[hills(3), boulders(4), rockFace(100, 1.8)], [hills(4), boulders(0), rockFace(40), lanterns(160)]], [
    [t.stars(96, 7.8, 5), t.prop('cone', 30), t.prop('cone', 170)],
    [t.wideView(50, 150), t.stars(90, 7.6, 4), t.balloons(170)],
  ]),
  piece('Mud', [f.dip(60, 28, 3), f.jump(140, 2.5)], [[hills(0), boulders(2), conveyor(110)], [hills(1), boulders(3), tunnel(170)]], [
    [t.mud(60, 28, 3), t.stars(146, 7.5, 3, 5)],
    [t.mud(60, 28, 3), t.boostArea(100), t.stars(56, 2, 4)],
  ]),
  piece('Steps', [f.rise(50, 1.6), f.rise(150, -1.4)], [[hills(2), boulders(1), rockFace(70)], [hills(3), boulders(4), lanterns(100)]], [
    [t.stars(44, 4.3, 3), t.stars(100, 3.2, 3), t.stars(150, 1.8, 3)],
    [t.sign(70), t.stars(100, 3.2, 4), t.puddle(130)],
  ]),
  piece('Crusher', [f.jump(60, 2.4), f.bumps(110, 60, 0.8, 4)], [[hills(4), boulders(0), conveyor(150)], [hills(0), boulders(2), rockFace(130)]], [
    [t.stack(120), t.stars(66, 7, 3, 5), t.stars(160, 3.6, 4)],
    [t.boostArea(30), t.stars(150, 3.6, 3), t.prop('barrel', 110, 0, 2)],
  ]),
  piece('Lamps', [f.dip(100, 34, 3)], [[hills(1), boulders(4), lanterns(40), lanterns(160)], [hills(2), boulders(1), tunnel(160)]], [
    [t.mud(100, 34, 3), t.stars(100, 2, 5), t.prop('cone', 40)],
    [t.mud(100, 34, 3), t.loose('crate', 160, mass=1.5), t.stars(92, 2, 4)],
  ]),
];

t.track('Quarry', 'City_Construction2', pieces, look, 'cars/construction2/tune',
        startScenery=[hills(0), boulders(0), lanterns(-20)],
        finishScenery=[hills(1), boulders(2), rockFace(60), t.front(-10, 200, 3, y=-2.2, lawn=['#c6bae6', '#a99bd0'])])
