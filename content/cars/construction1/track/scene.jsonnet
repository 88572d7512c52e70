// The first building site's road: sand and gravel between heaps, cranes and half-built houses, pennants at the bends,
// a cable drum that turns with the car, a mixer and a crane that answer a tap, and work lamps swinging on a wire.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local t = import 'cars/track/track.libsonnet';
local site = (import 'cars/construction1/menu/island.libsonnet').things;
local art = kit.sheet(import 'scenery.sheet');

local f = t.features;
local z = t.layers;
local look = t.look {
  road: t.art.sprite('sand_path'),
  turf: t.art.sprite('dry_turf'),
  soil: t.art.sprite('soil'),
  verge: '#f2c884',
  hills: ['#fbe6c4', '#f5d6a8'],
  sky: ['#fff1d6', '#5dbdf2'],
  festive: ['#ffe6c8', '#7cc8ff'],
  flying: t.skyThings(8),
  thuds: true,
};
local piece(name, parts, scenery, play) = t.piece('Site', name, parts, scenery, play, look);

// Stands beside the road at x, however high the road is there; `y` counts from the road, `z` is its depth.
local beside(thing, x, y=0, depth=2) = thing { position: [x, y, depth], onPiece(road):: self { position: [x, road.heightAt(x) + y, depth] } };
local carZone(width, height) = physics.box([width, height], [0, height / 2], trigger=true);

// Pennants on a line that swing after the car and flutter back.
local flags(x) = beside(kit.object('Flags', [
  carZone(8, 8),
  { type: 'Roadvale.CurveFlags', amplitude: 15, parametrName: 'value' },
  anim.animator({
    Idle: anim.blend('value', [
      [0, [anim.turn('pennant' + i, -32) for i in std.range(1, 5)]],
      [0.5, [anim.turn('pennant' + i, 0) for i in std.range(1, 5)]],
      [1, [anim.turn('pennant' + i, 32) for i in std.range(1, 5)]],
    ]),
  }, parameters={ value: 0.5 }),
  sound.sound('whoosh', volume=0.5),
], art.rig('flag_line') { scale: 1.2 }), x, 0, 1.2);

// A cable drum that turns on its own, and faster with the car's drive.
local drum(x) = beside(art.rig('drum_stand', { drum: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: 40, clamp: 500 }] } }), x, -0.1, 4);

// A mixer that spins its drum and drops a dollop when it is pressed.
local mixer(x) = beside(kit.object('Mixer', [
  physics.box([4, 3.4], [0, 2], trigger=true),
  anim.animator({
    Idle: anim.loop(3, anim.sway('mixer_drum', 2)) + anim.to('Spin', 'Tap'),
    Spin: anim.once(1.2, [anim.wiggle('mixer_drum', 20), anim.squash('mixer_drum', 0.12), anim.hop('dollop', 0.5)]) + anim.next('Idle'),
  }, parameters={ Tap: 'trigger' }),
  { type: 'Roadvale.Cars.ConcreteMixerCar', _trigger: 'Tap' },
  sound.sound('squeak', volume=0.7),
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'PlaySound') },
], art.rig('mixer_prop')), x, 0, 3);

// The tall crane: a tap swings its jib round and back.
local crane(x) = beside(kit.object('Crane', [
  physics.box([4, 8], [0, 4], trigger=true),
  anim.animator({
    Idle: anim.loop(6, [anim.sway('crane_jib', 3), anim.sway('crane_hook', 4, 2)]) + anim.to('Swing', 'Tap'),
    Swing: anim.once(2.2, [anim.turn('crane_jib', [[0, 0], [0.3, 14], [0.65, -8], [1, 0]]), anim.wiggle('crane_hook', 25)]) + anim.next('Idle'),
  }, parameters={ Tap: 'trigger' }),
  { type: 'Roadvale.RedCraneCar', parametr: 'Tap' },
  sound.sound('horn_truck', volume=0.6),
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'PlaySound') },
], site.crane(0, 0, 1.1)), x, 0, 6);

// A house in scaffolding whose builders hammer and trowel only while the car is near.
local house(x) = beside(kit.object('House', [
  anim.animator({ Idle: anim.state() }, layers=[
    anim.layer('Work', { Idle: anim.loop(0.7, [anim.turn('hammer', [[0, 0], [0.3, 40], [0.5, -10], [1, 0]]), anim.sway('trowel', 18, 2), anim.bob('workers', 0.03, 2)]) }, weight=0),
  ]),
  { type: 'Roadvale.ToysHomeController' },
], [
  art.rig('frame_house') { scale: 1.3 },
  kit.object('Near', [
    carZone(26, 10),
    { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag',
      colliderEnter: kit.bind('..', 'TriggerEnter', 1), colliderExit: kit.bind('..', 'TriggerExit', 1) },
  ]),
]), x, -0.2, 5);

// Work lamps that bob on their wire.
local lamps(x) = beside(kit.object('Lamps', children=[
  art.object('lamp_wire', scale=1.3),
] + [
  kit.object('Lamp', { type: 'Roadvale.AnimationChinaLightern' }, art.object('work_lamp', scale=1.3), position=[-3.2 + 2.1 * i, 4.4 - 0.5 * (if i == 1 || i == 2 then 1 else 0)])
  for i in std.range(0, 3)
]), x, 0, 3.5);

local rubble(x, s=1.2) = beside(art.object('rubble', scale=s), x, -0.2, 2.5);

local sites(seed) = t.row(z.middle, -10, 210, 28, t.turn([
  function(x, y, s) site.crane(x, y, 4.5 * s),
  function(x, y, s) site.house(x, y, 5 * s),
  function(x, y, s) site.sandHeap(x, y, 6 * s),
  function(x, y, s) site.pipes(x, y, 4 * s),
  function(x, y, s) site.gearSign(x, y, 4 * s),
], seed) + [function(x, y, s) site.house(x, y, 4.5 * s)], y=-4, land=['#f7d9a0', '#efc582']);
local heaps(seed) = kit.object('Heaps', position=[0, 0, 8], children=[
  local kind = kit.cycle(['sand', 'cone', 'pipes', 'sand', 'rubble'], i + seed);
  local x = 12 + 36 * i;
  if kind == 'sand' then site.sandHeap(x, -0.4, 2.4)
  else if kind == 'cone' then site.cone(x, -0.2, 1.8)
  else if kind == 'pipes' then site.pipes(x, -0.3, 2.2)
  else art.object('rubble', position=[x, -0.3], scale=2.4)
  for i in std.range(0, 5)
]);
local far = kit.object('FarCranes', position=[0, 0, 60], children=[art.object('far_cranes', position=[40 + 90 * i, -2], scale=9) for i in std.range(0, 2)]);

local pieces = [
  piece('Heaps', [f.rise(55, 2.2), f.jump(150, 2.4)], [[sites(0), heaps(0), far, house(30)], [sites(2), heaps(1), far, flags(110)]], [
    [t.stars(56, 5.3, 4), t.stars(156, 7.5, 3, 5), t.prop('cone', 100), t.prop('cone', 104)],
    [t.boostArea(120), t.stars(160, 7.5, 4, 5), t.loose('crate', 24, mass=1.5), t.sparkCones(106)],
  ]),
  piece('Gravel', [f.bumps(10, 110, 0.9, 6), f.rise(158, 1.2)], [[sites(1), heaps(2), drum(90)], [sites(3), heaps(3), lamps(60)]], [
    [t.stars(20, 4, 8, 13), t.prop('barrel', 140, 0, 2)],
    [t.boostArea(130), t.stars(70, 4, 5, 8), t.loose('tyre', 185, 2, 0.5)],
  ]),
  piece('Crane', [f.rise(65, 3), f.dip(150, 24, 2.4)], [[sites(4), heaps(4), crane(40)], [sites(0), heaps(0), crane(140)]], [
    [t.stars(66, 6.2, 4), t.mud(150, 24, 2.4), t.stars(146, 2, 4)],
    [t.mud(150, 24, 2.4), t.prop('cone', 20), t.stars(70, 6.2, 3)],
  ]),
  piece('Mixer', [f.jump(50, 2.4), f.rise(140, 2.2)], [[sites(2), heaps(1), mixer(100)], [sites(1), heaps(2), mixer(30), flags(170)]], [
    [t.boostArea(20), t.stars(56, 7, 3, 5), t.stars(136, 5.3, 4)],
    [t.stars(136, 5.3, 5), t.loose('crate', 80, mass=1.5), t.prop('barrel', 180, 0, 2)],
  ]),
  piece('Scaffold', [f.rise(100, 5)], [[sites(3), heaps(3), house(100)], [sites(4), heaps(4), house(40), lamps(160)]], [
    [t.stars(96, 8.5, 5), t.prop('cone', 30), t.prop('cone', 170)],
    [t.wideView(50, 150), t.stars(90, 8, 4), t.balloons(170)],
  ]),
  piece('Puddle', [f.dip(60, 18, 2), f.jump(130, 2.5)], [[sites(0), heaps(2), rubble(100)], [sites(2), heaps(0), drum(160)]], [
    [t.pool(60, 18, 2), t.stars(136, 7.5, 3, 5), t.splashing(60, 18)],
    [t.pool(60, 18, 2), t.boostArea(100), t.stars(56, 3, 3)],
  ]),
  piece('Bends', [f.hill(40, 40, 1.6), f.hill(100, 40, 2), f.hill(160, 40, 1.6)], [[sites(1), heaps(4), flags(70), flags(130)], [sites(3), heaps(1), flags(40), lamps(130)]], [
    [t.stars(40, 4.4, 3), t.stars(100, 4.8, 3), t.stars(160, 4.4, 3)],
    [t.sign(70), t.stars(100, 4.8, 4), t.puddle(130)],
  ]),
  piece('Rubble', [f.bumps(20, 70, 0.9, 4), f.dip(140, 30, 3)], [[sites(4), heaps(3), rubble(60, 1.6)], [sites(0), heaps(2), crane(100)]], [
    [t.mud(140, 30, 3), t.stars(40, 4, 5, 9), t.prop('barrel', 100, 0, 2)],
    [t.mud(140, 30, 3), t.stars(136, 2, 4), t.loose('tyre', 60, 2, 0.5), t.roadCracks(105)],
  ]),
  piece('Stack', [f.jump(60, 2.4), f.rise(150, 2)], [[sites(2), heaps(0), mixer(140)], [sites(1), heaps(4), house(120)]], [
    [t.stack(110), t.stars(66, 7, 3, 5), t.stars(150, 5, 4)],
    [t.boostArea(30), t.stars(150, 5, 3), t.prop('cone', 110), t.prop('cone', 114)],
  ]),
];

t.track('Site', 'City_Construction1', pieces, look, 'cars/construction1/tune',
        startScenery=[sites(0), heaps(0), flags(-20)],
        finishScenery=[sites(1), heaps(2), house(60), t.front(-10, 200, 3, y=-2.2, lawn=['#efc582', '#e0ab5c'])])
