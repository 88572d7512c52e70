// The harbour city's road: an esplanade over red earth along the bay, past terrace houses, gum trees whose koalas
// climb out to wave, swimming flags that swing after the car, a tunnel through the sea cliff where fruit bats hang,
// lights along the jetty, a windmill pump that turns with the car, boats and surfers on the water, and gulls on the sand.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';
local bay = (import '../menu/island.libsonnet').things;
local art = kit.sheet(import 'scenery.sheet');

local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('esplanade'),
  turf: t.art.sprite('dry_turf'),
  soil: t.art.sprite('red_soil'),
  verge: '#ffe3a0',  // the sand behind the road
  hills: ['#d6efe0', '#bfe4d0'],
  sky: ['#fff3d6', '#3fb8f0'],
  festive: ['#fff0d0', '#62c8ff'],
  flying: t.skyThings(8),
};
local piece(name, parts, scenery, play) = t.piece('Bay', name, parts, scenery, play, look);
local sand = ['#ffe9b0', '#f7d58a'];

// Stands beside the road at x, however high the road is there; `y` counts from the road, `z` is its depth.
local beside(thing, x, y=0, depth=2) = thing { position: [x, y, depth], onPiece(road):: self { position: [x, road.heightAt(x) + y, depth] } };
local carZone(width, height) = physics.box([width, height], [0, height / 2], trigger=true);
local carEvents(enter, exit=[]) = { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', typeCheck: 'Tag', colliderEnter: enter, colliderExit: exit };

// ---- Behind the road: soft, with no outline -------------------------------------------------------------------------

local gum(x, y, s) = art.rig('big_gum', { big_gum_leaves: { components: anim.idle.sway(1.2, 4) }, koala_out: { omit: true }, joey: { omit: true } }, [x, y]) + { scale: s };
local pine(x, y, s) = art.rig('norfolk_pine', { norfolk_pine: { components: anim.idle.sway(0.8, 5) } }, [x, y]) + { scale: s };
local house(x, y, s) = art.rig('beach_house', { house_lights: { components: anim.idle.pulse(0.04, 2.4) } }, [x, y]) + { scale: s };
local esplanade(seed) = t.row(z.middle, -10, 210, 17, t.turn([
  function(x, y, s) bay.terraces(x, y, 8 * s),
  function(x, y, s) gum(x, y, 3.6 * s),
  function(x, y, s) house(x, y, 3.6 * s),
  function(x, y, s) pine(x, y, 4 * s),
  function(x, y, s) bay.lifeTower(x, y, 6.5 * s),
  function(x, y, s) diorama.palm(x, y, 8 * s),
  function(x, y, s) bay.terraces(x, y, -7 * s),
], seed) + [function(x, y, s) gum(x, y, 3.2 * s)], y=-4, land=['#c9ecb0', '#ade09a']);
// The bay behind the road: water, and on it boats and surfers that bob; a headland far across.
local water(from, to, seed) = kit.object('Bay', position=[0, -1.4, 10], components=render.ground([[from - 20, -4], [from, 0], [to, 0], [to + 20, -4]], -30, color='#7fdcf0', bottomColor='#3fb8e8'), children=[
  art.object('headland_far', position=[(from + to) / 2 + 20 * (seed % 3), -0.6, 40], scale=9),
  kit.object('Crest', render.box([to - from, 0.3], color='#d4f3ff'), position=[(from + to) / 2, -0.1, 1]),
  [kit.object('Boat' + i, [anim.idle.bob(0.14, 2.2 + 0.4 * i), anim.idle.sway(3, 3 + i), anim.idle.drift(8, 20 + 4 * i)],
              art.object('sail_boat', scale=(if i % 2 == 0 then 1.8 else -1.4)), position=[from + 30 + 70 * i + 10 * (seed % 2), 0.1, -0.3 - 0.2 * i])
   for i in std.range(0, 2)],
  [kit.object('Surfer' + i, [anim.idle.bob(0.2, 1.6 + 0.3 * i), anim.idle.sway(6, 1.9)], art.object('surfer', scale=1.2), position=[from + 60 + 80 * i, 0.05, -0.9])
   for i in std.range(0, 1)],
]);
// The sand between the road and the water: umbrellas, palms and a lifeguard tower.
local beach(from, to) = kit.object('Beach', position=[0, -0.9, 6], components=render.ground([[from - 20, -4], [from, 0.2], [to, 0.2], [to + 20, -4]], -30, color=sand[0], bottomColor=sand[1]), children=[
  local x = from + 16 + 30 * i;
  local kind = i % 4;
  if kind == 0 || kind == 2 then art.object('beach_umbrella', position=[x, 0.2, -0.2], scale=1.6)
  else if kind == 1 then diorama.palm(x, 0.2, 3.2)
  else bay.lifeTower(x, 0.2, 2.6)
  for i in std.range(0, std.floor((to - from - 16) / 30))
]);

// A gum tree whose koala climbs out along a branch and waves, and whose joey peeks, while the car is near.
local koalaTree(x) = beside(kit.object('KoalaTree', [
  anim.animator({ Idle: anim.state() }, layers=[
    anim.layer('Koala', { Idle: anim.loop(1.4, [
      anim.move('big_gum/koala_out', y=[[0, -1.2], [0.25, 0], [0.85, 0], [1, -1.2]]),
      anim.turn('big_gum/koala_out/koala_paw', [0, 30, -10, 30, 0]),
      anim.scale('big_gum/joey', [[0, 0], [0.3, 1.1], [0.8, 1], [1, 0]]),
    ]) }, weight=0),
  ]),
  { type: 'Roadvale.ToysHomeController' },
], [
  art.rig('big_gum', { big_gum_leaves: { components: anim.idle.sway(1.2, 4) } }) { scale: 1.3 },
  kit.object('Near', [carZone(28, 10), carEvents(kit.bind('..', 'TriggerEnter', 1), kit.bind('..', 'TriggerExit', 1))]),
]), x, -0.2, 4.5);

// The swimming flags, which swing after the car and flutter back.
local flags(x) = beside(kit.object('Flags', [
  carZone(8, 8),
  { type: 'Roadvale.CurveFlags', amplitude: 15, parametrName: 'value' },
  anim.animator({
    Idle: anim.blend('value', [
      [0, [anim.turn('flag' + i, -30) for i in std.range(1, 2)]],
      [0.5, [anim.turn('flag' + i, 0) for i in std.range(1, 2)]],
      [1, [anim.turn('flag' + i, 30) for i in std.range(1, 2)]],
    ]),
  }, parameters={ value: 0.5 }),
  sound.sound('whoosh', volume=0.5),
], art.rig('swim_flags') { scale: 1.3 }), x, 0, 1.2);

// The tunnel through the sea cliff: inside, the light dims and the fruit bats stir.
local cliff(x) = beside(kit.object('Cliff', [
  anim.animator({
    Light: anim.state() + anim.to('Dark', 'ShouldFadeOut == true', fade=0.5),
    Dark: anim.loop(1, anim.fade('Veil', 0.35)) + anim.to('Light', 'ShouldFadeIn == true', fade=0.6),
  }, start='Light', parameters={ ShouldFadeOut: false, ShouldFadeIn: true }),
  { type: 'Roadvale.Cave', caveMaskSprite: 'Veil', batAnimators: ['Bat0', 'Bat1', 'Bat2'] },
], [
  art.object('cliff_back', position=[0, 0, 3], scale=2.2),
  art.object('cliff_front', position=[0, 0, -1.2], scale=2.2),
  // The shade takes the shape of the tunnel's inside and lies behind its arch, so it dims the car and the hollow only.
  art.object('cliff_back', position=[0, 0, -1.15], scale=2.2, name='Veil', color=kit.alpha('#3a2e5c', 0), order=30),
  [kit.object('Bat' + i, anim.player(0.8 + 0.15 * i, [anim.scale('fruit_bat/bat_wings', x=[1, 0.6, 1]), anim.sway('.', 6)]), art.rig('fruit_bat'), position=[-5 + 5 * i, 10.2 - (i % 2) * 0.5, 2], scale=1.5) for i in std.range(0, 2)],
  kit.object('In', [physics.box([1, 16], [0, 8], trigger=true), carEvents(kit.bind('..', 'EnterCave') + kit.bind('..', 'RebindBatsAnimators'))], position=[-8, 0]),
  kit.object('Out', [physics.box([1, 16], [0, 8], trigger=true), carEvents(kit.bind('..', 'ExitCave'))], position=[9, 0]),
]), x, 0, 0);

// Lights strung along the jetty, bobbing in the breeze.
local jetty(x) = beside(kit.object('Jetty', children=[
  art.object('jetty', scale=1.4),
] + [
  kit.object('Light', { type: 'Roadvale.AnimationChinaLightern' }, art.object(if i % 2 == 0 then 'bulb' else 'bulb_pink', scale=1.4),
             position=[-4.6 + 1.84 * i, 5.4 - (if i == 2 || i == 3 then 0.8 else if i == 1 || i == 4 then 0.5 else 0)])
  for i in std.range(0, 5)
]), x, -0.4, 3.5);

// A windmill pump: its wheel turns in the breeze, and faster with the car's drive.
local windmill(x) = beside(art.rig('windmill', { windmill_wheel: { components: [{ type: 'Roadvale.SpinWheel', speedSpin: -40, clamp: 600 }] } }) { scale: 1.4 }, x, -0.1, 5);

// ---- What the car meets ---------------------------------------------------------------------------------------------

// Gulls on the sand fly up as the car comes, and settle again after it.
local gulls(x) = beside(kit.object('Gulls', [
  carZone(10, 8),
  anim.animator({
    Idle: anim.loop(1.2, [anim.turn('Flock/Gull' + i + '/gullTouch/gull', [0, 0, 16, 0]) for i in std.range(0, 2)]) + anim.to('Fly', 'Cheer == true'),
    Fly: anim.loop(0.5, [anim.move('Flock', y=[[0, 0], [0.5, 2], [1, 2.6]])] + [anim.turn('Flock/Gull' + i + '/gullTouch/gull/gull_wing', [0, 55, 0]) for i in std.range(0, 2)]) + anim.to('Idle', 'Cheer == false', fade=0.6),
  }),
  { type: 'Roadvale.OnColliderPlayAnimation', boolParameterValue: 'Cheer' },
  { type: 'Roadvale.KeepAnimatorState' },
  sound.sound('common/animals/bird', volume=0.6),
  carEvents(kit.bind('.', 'PlaySound')),
], [
  // Each gull answers a finger too, with a squawk and a flap of its own.
  kit.object('Flock', children=[
    kit.object('Gull' + i, children=touch.poke(art.rig('gull'), touch.answers(1, ['common/animals/bird', 'flap', 'squeak']), [-1, -0.1, 2, 1.8], z=-0.5),
               position=[-2.4 + 2.4 * i, 0.05], scale=[if i == 1 then -1.6 else 1.6, 1.6, 1])
    for i in std.range(0, 2)
  ]),
]), x, 0, 1.5);
// A sandcastle by the road that a finger knocks about, with a flag that waves.
local castle(x) = beside(touch.poke(art.rig('sand_castle') { scale: 1.3 }, touch.answers(3, ['thud', 'pop', 'boing']), [each * 1.3 for each in art.extent('sand_castle')], z=-1), x, 0, 1);

local pieces = [
  piece('Esplanade', [f.rise(50, 2), f.rise(150, -1.2)], [
    [esplanade(0), koalaTree(40), flags(110)],
    [esplanade(3), water(-10, 210, 0), flags(60), flags(160)],
  ], [
    [t.stars(56, 5, 4), gulls(150), t.sign(100)],
    [t.stars(126, 2.8, 5), castle(80), t.loose('ball', 170, 1, 0.2)],
  ]),
  piece('Bay', [f.rise(100, 4.5)], [
    [water(-10, 210, 1), beach(0, 200), flags(30), flags(170)],
    [water(-10, 210, 2), jetty(100)],
  ], [
    [t.stars(96, 7.8, 5), t.wideView(40, 160)],
    [t.stars(70, 6.2, 3), t.stars(126, 6.4, 3), t.balloons(100)],
  ]),
  piece('Cliff', [f.bumps(140, 50, 0.7, 2)], [
    [esplanade(1), cliff(60)],
    [water(-10, 210, 0), cliff(60), flags(150)],
  ], [
    [t.stars(56, 3, 5), t.boostArea(110), gulls(170)],
    [t.stars(52, 3, 4), t.loose('crate', 130, mass=1.5), t.stars(150, 3.6, 3)],
  ]),
  piece('Jetty', [f.rise(42, 1.4), f.jump(140, 2)], [
    [water(-10, 210, 1), jetty(70), jetty(180)],
    [esplanade(4), jetty(60), windmill(160)],
  ], [
    [t.stars(36, 4.2, 3), t.stars(148, 6.5, 3, 5), t.loose('ball', 90, 1, 0.2)],
    [t.boostArea(105), t.stars(150, 6.5, 4, 5), castle(30)],
  ]),
  piece('Koalas', [f.dip(90, 22, 2.4), f.rise(155, 1.5)], [
    [esplanade(2), koalaTree(40), koalaTree(150)],
    [esplanade(5), koalaTree(110), windmill(30)],
  ], [
    [t.pool(90, 22, 2.4), t.splashing(90, 22), t.stars(86, 3, 4), t.balloons(150)],
    [t.pool(90, 22, 2.4), t.stars(162, 4.4, 3), gulls(30)],
  ]),
  piece('Surf', [f.rise(40, 1.2), f.dip(140, 20, 2.2)], [
    [water(-10, 210, 2), beach(0, 120)],
    [water(-10, 210, 0), flags(80)],
  ], [
    [t.pool(140, 20, 2.2), t.stars(30, 4.2, 5, 9), castle(100)],
    [t.pool(140, 20, 2.2), t.stars(136, 3, 4), t.loose('tyre', 60, 2, 0.5)],
  ]),
  piece('Outback', [f.hill(40, 40, 2), f.dip(110, 16, 1.8), f.jump(165, 2)], [
    [esplanade(6), windmill(60)],
    [esplanade(1), windmill(40), windmill(140)],
  ], [
    [t.mud(110, 16, 1.8), t.stars(176, 6, 3), t.prop('barrel', 140, 0, 2)],
    [t.mud(110, 16, 1.8), t.barrier('barrel', 70, 0, 2), t.stars(105, 4, 3), t.stack(135)],
  ]),
  piece('Dunes', [f.rise(38, 1), f.rise(112, 1.2), f.bumps(160, 30, 0.5, 2)], [
    [esplanade(3), beach(0, 200)],
    [water(-10, 210, 1), beach(0, 200), flags(120)],
  ], [
    [t.stars(20, 4, 8, 9), gulls(110), castle(180)],
    [t.boostArea(100), t.stars(146, 4, 4), t.sign(40)],
  ]),
  piece('Headland', [f.rise(60, 3), f.jump(160, 2)], [
    [water(-10, 210, 2), jetty(150)],
    [esplanade(0), koalaTree(80)],
  ], [
    [t.boostArea(8), t.stars(48, 6.2, 3, 5), t.stars(165, 6, 3, 5)],
    [t.boostArea(8), t.stars(162, 5.6, 4, 5), t.loose('tyre', 178, 2, 0.5)],
  ]),
];

t.track('Bay', island.track, pieces, look, island.tune,
        startScenery=[esplanade(0), flags(-20)],
        finishScenery=[water(-10, 210, 0), beach(0, 200), flags(40), t.front(-10, 200, 5, y=-2.2, lawn=['#ffe9b0', '#f7d58a'])])
