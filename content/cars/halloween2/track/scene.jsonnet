// The pumpkin village's lane at harvest dusk: pumpkin houses with lit windows, a windmill, corn, hay and a scarecrow
// behind it, and on it bats that flit after the car, carved pumpkins whose eyes follow it, sticky toffee, a knot of
// toffee that tears in two, a loop-the-loop hung with lanterns, a bouncing bale of hay and a wobbly pumpkin jelly.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local creatures = import 'cars/track/creatures.libsonnet';
local stunts = import 'cars/track/stunts.libsonnet';
local t = import 'cars/track/track.libsonnet';

local art = kit.sheet(import 'cars/halloween2/track/kit.sheet');
local f = t.features;
local z = t.layers;

local flyingBat(flap) = kit.object('Bat', [anim.idle.bob(0.8, 3), anim.idle.drift(2, 7)], art.rig('bat', {
  bat_wing_left: { components: anim.idle.sway(25, flap) },
  bat_wing_right: { components: anim.idle.sway(-25, flap) },
}, order=-30) + { scale: 3.5 });
local look = t.look {
  road: art.sprite('lane_road'),
  turf: art.sprite('lane_turf'),
  soil: art.sprite('lane_soil'),
  verge: '#d9c96a',
  hills: ['#ffd9b8', '#f7c79a'],
  sky: ['#fff0d0', '#ff9f7a'],
  festive: ['#ffe6f0', '#ffb27a'],
  flying: [flyingBat(0.5), flyingBat(0.6), flyingBat(0.45), flyingBat(0.55)],
};
local piece(name, parts, scenery, play) = t.piece('Pumpkin', name, parts, scenery, play, look);
local land = ['#f2d27a', '#e3bd5e'];
// A level stretch of road with a point every 20 units, so that the road's curve keeps to it.
local level(from, to) = { points: [[from + 20 * i, 0] for i in std.range(0, std.floor((to - from) / 20))] };

// A thing at `x` on a level road, raised onto the road wherever its piece has taken it.
local depthOf(thing) = local at = std.get(thing, 'position', [0, 0]); if std.length(at) > 2 then at[2] else 0;
local onRoad(thing, x, y=0) = thing { position: [x, y, depthOf(thing)] } + {
  onPiece(road):: thing { position: [x, road.heightAt(x) + y, depthOf(thing)] },
};
local flat(s) = [s, std.abs(s)];

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

local house(x, y, s) = art.rig('pumpkin_house', { house_windows: { components: anim.idle.pulse(0.05, 2.2) } }, [x, y]) + { scale: flat(s) };
local windmill(x, y, s) = art.rig('windmill', { sails: { components: anim.idle.spin(9) } }, [x, y]) + { scale: flat(s) };
local corn(x, y, s) = art.rig('corn_row', { corn_leaves: { components: anim.idle.sway(2, 3.4) } }, [x, y]) + { scale: flat(s) };
local hay(x, y, s) = art.object('hay', position=[x, y], scale=flat(s));
local scarecrow(x, y, s) = art.rig('scarecrow', { scarecrow_body: { components: anim.idle.sway(3, 3.8) } }, [x, y]) + { scale: flat(s) };
local lamp(x, y, s) = art.rig('lamp_post', { lamp_light: { components: [anim.idle.sway(4, 2.2), anim.idle.pulse(0.06, 1.4)] } }, [x, y]) + { scale: flat(s) };

local village(seed) = t.row(z.middle, -10, 210, 16, t.turn([
  function(x, y, s) house(x, y, 3.6 * s),
  function(x, y, s) corn(x, y, 3.6 * s),
  function(x, y, s) windmill(x, y, 3.4 * s),
  function(x, y, s) house(x, y, -3 * s),
  function(x, y, s) hay(x, y, 3 * s),
  function(x, y, s) scarecrow(x, y, 3 * s),
], seed) + [function(x, y, s) corn(x, y, 3 * s)], y=-4, land=land);
local fields(seed) = t.row(14, -10, 210, 9, t.turn([
  function(x, y, s) corn(x, y, 1.8 * s),
  function(x, y, s) hay(x, y, 1.4 * s),
  function(x, y, s) house(x, y, 1.3 * s),
  function(x, y, s) corn(x, y, -1.6 * s),
  function(x, y, s) scarecrow(x, y, 1.4 * s),
], seed) + [function(x, y, s) hay(x, y, 1.2 * s)], y=-2.5, land=land);
// Lamps along the road, just behind the car; they follow it up a hill.
local lampsAlong(from, to, heightAt) = kit.object('Lamps', position=[0, 0, 2], children=[
  lamp(from + 24 * i, 0.2 + heightAt(from + 24 * i), 1.2) for i in std.range(0, std.floor((to - from) / 24)) if heightAt(from + 24 * i) > -0.2
]);
local lamps(from, to) = lampsAlong(from, to, function(x) 0) { onPiece(road):: lampsAlong(from, to, road.heightAt) };
// Autumn leaves that drift down over the lane.
local leaves(x, width) = particles.system('Leaves', particles.stream(4) + {
  shape: 'Box', boxSize: [width, 1], direction: -90, spread: 30, startLifetime: [5, 7], startSpeed: [1, 2], wobble: 0.8, wobbleRate: 0.5,
  prewarm: true, sprites: [art.sprite('leaf')], startSize: [0.3, 0.6], startColor: [[0, '#ffffff'], [1, '#ffe0b0']], sortingOrder: 3,
}) + { position: [x, 12, 3] };
// A bank of golden grass in front of the road, with little pumpkins and tufts of corn, low enough never to hide the car.
local grassFront(from, to, seed, y=-2.6) =
  local things = [
    function(x, y, s) corn(x, y, 0.4 * s),
    function(x, y, s) hay(x, y, 0.5 * s),
    function(x, y, s) house(x, y, 0.3 * s),
    function(x, y, s) corn(x, y, 0.3 * s),
  ];
  local bed(row, spacing, size) = [
    kit.cycle(things, i + seed + row)(from + spacing * i + 2 * kit.random(seed + row).value(i), -2.2 * row, size * (1 + 0.3 * kit.random(seed + 1).value(i)))
    for i in std.range(0, std.floor((to - from) / spacing))
  ];
  kit.object('Front', position=[0, y, z.near], components=t.bank(from, to, '#e8c86a', '#d4a94a', '#f4dc8e', seed),
             children=bed(0, 6, 1) + [kit.object('Bed', position=[0, 0, -1.5], children=bed(1, 4.5, 0.85))]);

// ---- What the car meets ---------------------------------------------------------------------------------------------

local batRig = art.rig('bat', { bat_wing_left: { components: anim.idle.sway(30, 0.35) }, bat_wing_right: { components: anim.idle.sway(-30, 0.35) } }) + { scale: 1.4 };
// A bat over the lane that swoops after the car for a few seconds, then flutters away up into the dusk.
local bat(x, height=3.6) = onRoad(creatures.swooper('Bat', x, height, batRig, [-2.4, -0.8, 4.8, 2], ['squeak', 'common/voice/giggle']), x, height);
// A carved pumpkin on a post behind the lane, whose eyes follow the car.
local jack(x) = onRoad(creatures.watcher('Jack', x, art.rig('jack') + { scale: 1.2 }, [
  ['jack/socket_left', 'jack/pupil_left'],
  ['jack/socket_right', 'jack/pupil_right'],
], 0.22, [-2, 0, 4, 4.4], ['common/voice/giggle', 'pop', 'boing']), x);
local toffee(x) = onRoad(creatures.goo('Toffee', x, art, 'toffee_blob', 'toffee_patch', '#d9893a', [[0, '#f2c080'], [1, '#d9893a']]), x, 0.05);
// Two strands of toffee tied with a sweet: the car pulls them out until they tear at the sweet.
local tangle(x) = onRoad(creatures.tangle('Tangle', x, art, 'toffee_blob', 'toffee_patch', 'candy_knot', '#d9893a', [[0, '#ff8fc0'], [1, '#d9893a']]), x, 0.05);
// A bale of hay on springs that bounces the car high, and a wobbly pumpkin jelly that bounces it a little.
local bale(x) = onRoad(stunts.trampoline(x, art=art), x);
local jelly(x) = onRoad(stunts.jelly(x, art=art), x);
// A scarecrow by the lane who waves both arms as the car goes by.
local waving(x) = onRoad(kit.object('Scarecrow', position=[x, 0, 2.4], components=[
  physics.box([6, 8], [0, 3], trigger=true),
  anim.animator({
    Idle: anim.loop(3.8, anim.sway('Picture/scarecrowTouch/scarecrow/scarecrow_body', 3)) + anim.to('Wave', 'Wave'),
    Wave: anim.once(1.4, [anim.wiggle('Picture/scarecrowTouch/scarecrow/scarecrow_body', 14), anim.hop('Picture', 0.4, 0.12)]) + anim.event(0.05, 'PlayRandomClipUsingAudioPooling') + anim.next('Idle'),
  }, parameters={ Wave: 'trigger' }),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.:Animator', 'SetTrigger', 'Wave') },
  sound.sound(clips=['common/voice/hello', 'common/voice/woohoo'], volume=0.7),
], children=kit.object('Picture', children=creatures.answering(art.rig('scarecrow') + { scale: 1.3 }, [-1.8, 0, 3.6, 5.2], ['common/voice/hello', 'squeak', 'boing']))), x);

local pieces = [
  piece('Lane', [f.rise(60, 2.5), f.rise(160, 1)], [
    [village(0), lamps(0, 200), grassFront(0, 200, 1)],
    [fields(1), village(3), leaves(100, 160)],
  ], [
    [bat(30), t.stars(55, 5.5, 3), jack(160)],
    [t.stars(118, 3, 5), jack(40), waving(150)],
  ]),
  // Level under the loop, with points close together, or the road sags between them and the loop stands above it.
  piece('Loop', [level(10, 130), f.rise(168, 0.8)], [
    [village(1), grassFront(140, 200, 2)],
    [fields(2), lamps(0, 200)],
  ], [
    [t.boostArea(55), t.boostArea(76), stunts.loop(95, 10, look.road, band=['#ff9f2e', '#ffd23f']), t.stars(95, 18, 1), t.stars(130, 3, 3)],
    [t.boostArea(55), t.boostArea(76), stunts.loop(95, 10, look.road, band=['#ff9f2e', '#ffd23f']), bale(150), t.stars(150, 9, 3)],
  ]),
  piece('Toffee', [f.rise(50, 2), f.rise(160, 1)], [
    [village(2), leaves(100, 150)],
    [fields(3), grassFront(60, 200, 3)],
  ], [
    [toffee(100), t.stars(40, 5, 3), jack(130)],
    [tangle(100), t.stars(150, 4, 4), waving(60)],
  ]),
  piece('Bales', [f.level(10, 125), f.rise(165, 1)], [
    [village(4), lamps(100, 200)],
    [fields(4), village(5)],
  ], [
    [bat(20), bale(100), t.stars(100, 10, 3)],
    [bale(70), bale(120), t.stars(120, 10, 3)],
  ]),
  piece('Jelly', [f.rise(45, 1.5), f.level(90, 120), f.rise(160, 1)], [
    [village(3), lamps(0, 200)],
    [fields(1), grassFront(80, 200, 5)],
  ], [
    [bat(30), jelly(100), jelly(107), t.stars(100, 10, 3)],
    [jelly(90), t.stars(90, 9, 3), toffee(188)],
  ]),
  piece('Windmill', [f.jump(60, 2.2), f.rise(155, 1.5)], [
    [village(5), grassFront(0, 40, 4)],
    [fields(0), leaves(80, 120)],
  ], [
    [jack(100), t.stars(67, 6.5, 3, 5), waving(170)],
    [bat(30), t.boostArea(105), t.stars(150, 4.5, 3)],
  ]),
  piece('Hollow', [f.rise(60, 3), f.rise(160, -1)], [
    [village(0), leaves(100, 150)],
    [fields(2), lamps(0, 120)],
  ], [
    [bat(30), t.stars(46, 5.5, 3), jack(100)],
    [waving(110), t.stars(140, 1.6, 4), tangle(182)],
  ]),
  piece('Corn', [f.jump(50, 2.2), f.rise(140, 2.5)], [
    [village(1), grassFront(140, 200, 6)],
    [fields(3), lamps(0, 200)],
  ], [
    [jack(100), t.stars(57, 6.5, 3, 5), t.stars(128, 5.5, 3)],
    [bat(40), toffee(186), t.boostArea(20), t.stars(128, 5.5, 3)],
  ]),
  piece('Orchard', [f.rise(70, 4), f.rise(168, 0.8)], [
    [village(2), fields(4)],
    [village(4), lamps(0, 200)],
  ], [
    [jack(160), t.stars(46, 6, 3), t.wideView(20, 90)],
    [waving(140), t.stars(62, 6.8, 3), t.wideView(20, 90)],
  ]),
  piece('Lanterns', [f.rise(40, 0.8), f.level(75, 100), f.jump(120, 2.2)], [
    [village(5), lamps(0, 200)],
    [fields(0), grassFront(0, 90, 7)],
  ], [
    [tangle(88), t.stars(127, 6.5, 3, 5), jack(180)],
    [bale(85), t.boostArea(98), t.stars(127, 6.5, 3, 5)],
  ]),
];

// The harvest moon in place of the sun, as big and as far off: a tap makes it beam, wobble or squash as it does.
local moon = kit.object('Moon', position=[0, 0, -0.5], scale=20, components=[
  physics.circle(1.5, trigger=true),
  touch.answering([
    [0.8, anim.scale('.', [[0, 1], [0.2, 1.25], [0.45, 0.92], [0.7, 1.06], [1, 1]]), 'chime'],
    [0.8, anim.wiggle('.', 16), 'magic'],
    [0.7, anim.squash('.', 0.2), 'ding'],
  ]),
], children=art.object('moon', components=anim.idle.pulse(0.025, 3)));

local scene = t.track('Pumpkin', 'City_Halloween2', pieces, look, 'cars/halloween2/tune',
                      startScenery=[village(0), grassFront(-90, 0, 2)],
                      finishScenery=[village(2), grassFront(-10, 200, 4)]);
scene {
  objects: [
    if std.get(thing, 'name') == 'SunHolder' then thing { children: [moon] } else thing
    for thing in super.objects
  ],
}
