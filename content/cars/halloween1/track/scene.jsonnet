// The haunted forest's road, by moonlight: crooked trees with glowing hollows, tree houses, toadstools and lanterns
// behind it, and on it round ghosts who follow the car and hide, bushes whose eyes watch it, sticky purple goo, a
// toadstool that bounces it, a wobbly slime, bubbling cauldrons, a cobweb gate with its spider, and bats in the sky.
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

local art = kit.sheet(import 'cars/halloween1/track/kit.sheet');
local f = t.features;
local z = t.layers;

// A little bat that flaps across the sky.
local bat(flap) = kit.object('Bat', [anim.idle.bob(0.8, 3), anim.idle.drift(2, 7)], art.rig('bat', {
  bat_wing_left: { components: anim.idle.sway(25, flap) },
  bat_wing_right: { components: anim.idle.sway(-25, flap) },
}, order=-30) + { scale: 4 });
local look = t.look {
  road: art.sprite('path_road'),
  turf: art.sprite('path_turf'),
  soil: art.sprite('path_soil'),
  verge: '#7fc79c',
  hills: ['#d5c7f2', '#bba6e6'],
  sky: ['#ffe3ec', '#8d72d9'],
  festive: ['#ffe6f3', '#b79cf0'],
  flying: [bat(0.5), bat(0.6), bat(0.45), bat(0.55), bat(0.5), bat(0.65)],
};
local piece(name, parts, scenery, play) = t.piece('Forest', name, parts, scenery, play, look);
local land = ['#9fd9b6', '#7fc79c'];
// A thing at `x` on a level road, raised onto the road wherever its piece has taken it.
local depthOf(thing) = local at = std.get(thing, 'position', [0, 0]); if std.length(at) > 2 then at[2] else 0;
local onRoad(thing, x, y=0) = thing { position: [x, y, depthOf(thing)] } + {
  onPiece(road):: thing { position: [x, road.heightAt(x) + y, depthOf(thing)] },
};

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

local tree(x, y, s) = art.rig('crooked_tree', {
  tree_branches: { components: anim.idle.sway(2, 4.6) },
  tree_eyes: { components: anim.idle.blink(4.2) },
}, [x, y]) + { scale: [s, std.abs(s)] };
local treeHouse(x, y, s) = art.rig('tree_house', { house_windows: { components: anim.idle.pulse(0.05, 2.4) } }, [x, y]) + { scale: [s, std.abs(s)] };
local toadstool(x, y, s) = art.rig('toadstool', { toadstool_cap: { components: anim.idle.sway(3, 3.2) } }, [x, y]) + { scale: [s, std.abs(s)] };
local lantern(x, y, s) = art.rig('lantern_post', { lantern_light: { components: [anim.idle.sway(4, 2.2), anim.idle.pulse(0.06, 1.4)] } }, [x, y]) + { scale: [s, std.abs(s)] };
local fern(x, y, s) = art.object('fern', position=[x, y], scale=[s, std.abs(s)], components=anim.idle.sway(4, 2.8));

local woods(seed) = t.row(z.middle, -10, 210, 19, t.turn([
  function(x, y, s) tree(x, y, 5 * s),
  function(x, y, s) treeHouse(x, y, 3.2 * s),
  function(x, y, s) toadstool(x, y, 4 * s),
  function(x, y, s) tree(x, y, -4.4 * s),
  function(x, y, s) lantern(x, y, 3.4 * s),
  function(x, y, s) toadstool(x, y, -3 * s),
], seed) + [function(x, y, s) tree(x, y, 4 * s)], y=-4, land=land);
local thicket(seed) = t.row(14, -10, 210, 12, t.turn([
  function(x, y, s) tree(x, y, 2.4 * s),
  function(x, y, s) toadstool(x, y, 1.6 * s),
  function(x, y, s) lantern(x, y, 1.6 * s),
  function(x, y, s) tree(x, y, -2 * s),
  function(x, y, s) fern(x, y, 2.4 * s),
], seed) + [function(x, y, s) toadstool(x, y, 1.3 * s)], y=-2.5, land=land);
// Lanterns along the road, just behind the car; they follow it up a hill.
local lanternsAlong(from, to, heightAt) = kit.object('Lanterns', position=[0, 0, 2], children=[
  lantern(from + 24 * i, 0.2 + heightAt(from + 24 * i), 1.2) for i in std.range(0, std.floor((to - from) / 24)) if heightAt(from + 24 * i) > -0.2
]);
local lanterns(from, to) = lanternsAlong(from, to, function(x) 0) { onPiece(road):: lanternsAlong(from, to, road.heightAt) };
// Fireflies that drift about over the wood.
local fireflies(x, width) = particles.system('Fireflies', particles.stream(3) + {
  shape: 'Box', boxSize: [width, 6], startLifetime: [3, 5], startSpeed: [0.2, 0.6], wobble: 0.5, wobbleRate: 0.6, prewarm: true,
  sprites: [art.sprite('firefly')], startSize: [0.3, 0.6], startColor: '#fff6b0', sortingOrder: 3,
}) + { position: [x, 3, 3] };
// A mossy bank in front of the road, with ferns and little toadstools, low enough never to hide the car.
local mossFront(from, to, seed, y=-2.6) =
  local things = [
    function(x, y, s) fern(x, y, 1.1 * s),
    function(x, y, s) toadstool(x, y, 0.5 * s),
    function(x, y, s) fern(x, y, 0.8 * s),
    function(x, y, s) toadstool(x, y, -0.4 * s),
  ];
  local bed(row, spacing, size) = [
    kit.cycle(things, i + seed + row)(from + spacing * i + 2 * kit.random(seed + row).value(i), -2.2 * row, size * (1 + 0.3 * kit.random(seed + 1).value(i)))
    for i in std.range(0, std.floor((to - from) / spacing))
  ];
  kit.object('Front', position=[0, y, z.near], components=t.bank(from, to, '#7fc79c', '#5aa880', '#9fd8b2', seed),
             children=bed(0, 6, 1) + [kit.object('Bed', position=[0, 0, -1.5], children=bed(1, 4.5, 0.85))]);

// ---- What the car meets ---------------------------------------------------------------------------------------------

local ghostRig = art.rig('ghost', { ghost_body: { components: anim.idle.bob(0.12, 1.4) }, ghost_arm_left: { components: anim.idle.sway(16, 0.9) }, ghost_arm_right: { components: anim.idle.sway(-16, 0.9) } }) + { scale: 1.1 };
local ghostBox = [-1.8, 0.4, 3.6, 3.2];
// A ghost over the road who comes along behind the car for a while, then floats up and away among the trees.
local ghost(x, height=3.4) = onRoad(creatures.chaser('Ghost', x, height, ghostRig, ghostBox, ['common/voice/ooh', 'common/voice/giggle']), x, height);
// One who comes along ahead of the car, and then vanishes in a puff of lilac.
local shyGhost(x, height=3) = onRoad(creatures.hider('ShyGhost', x, height, ghostRig, ghostBox, ['magic', 'common/voice/giggle_2'], [[0, '#ffffff'], [1, '#c9b8f2']]), x, height);
local bush(x) = onRoad(creatures.watcher('Bush', x, art.rig('peek_bush') + { scale: 1.3 }, [
  ['peek_bush/socket_left', 'peek_bush/pupil_left'],
  ['peek_bush/socket_right', 'peek_bush/pupil_right'],
], 0.2, [-2.7, 0, 5.4, 3.4], ['common/voice/giggle', 'squeak', 'boing']), x);
local goo(x) = onRoad(creatures.goo('Goo', x, art, 'goo_blob', 'goo_patch', '#a76ee8', [[0, '#d2b4ff'], [1, '#a76ee8']]), x, 0.05);
// A toadstool that bounces the car high, and a wobbly slime that bounces it a little.
local shroom(x) = onRoad(stunts.trampoline(x, art=art), x);
local slime(x) = onRoad(stunts.jelly(x, art=art), x);
// A cauldron beside the road that bubbles over as the car goes by, and giggles.
local cauldron(x) = onRoad(kit.object('Cauldron', position=[x, 0, 2.2], components=[
  physics.box([6, 8], [0, 3], trigger=true),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('Bubbles', 'Play') + kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
  sound.sound(clips=['bubbles', 'common/voice/giggle'], volume=0.7),
], children=[
  creatures.answering(art.rig('cauldron', { brew: { components: anim.idle.bob(0.05, 1.1) } }) + { scale: 1.2 }, [-2.2, 0, 4.4, 3.4], ['bubbles', 'pop', 'common/voice/giggle']),
  particles.bubbles('Bubbles', { playOnEnable: false, looping: false, duration: 2, rateOverTime: 14, startColor: [[0, '#b9f2a0'], [1, '#c7a6ff']], sortingOrder: 12 }) + { position: [0, 2.8] },
]), x);
// A gate of cobweb over the road: its spider drops to say hello as the car drives under it.
local webGate(x) = onRoad(kit.object('WebGate', position=[x, 0, 1.2], components=[
  physics.box([4, 8], [0, 4], trigger=true),
  anim.animator({
    Idle: anim.loop(2.6, anim.bob('web_gate/web_spider', 0.1)) + anim.to('Drop', 'Drop'),
    Drop: anim.once(1.8, [
      anim.move('web_gate/web_spider', y=[[0, 0], [0.25, -1.6], [0.6, -1.3], [1, 0]]),
      anim.sway('web_gate/web_net', 3, 2),
    ]) + anim.event(0.05, 'PlayRandomClipUsingAudioPooling') + anim.next('Idle'),
  }, parameters={ Drop: 'trigger' }),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.:Animator', 'SetTrigger', 'Drop') },
  sound.sound(clips=['slide_down', 'common/voice/hello'], volume=0.7),
], children=art.rig('web_gate') + { scale: 1.6 }), x);

local pieces = [
  piece('Glade', [f.rise(60, 2.5), f.rise(160, 1)], [
    [woods(0), lanterns(0, 200), mossFront(0, 200, 1)],
    [thicket(1), woods(3), fireflies(100, 120)],
  ], [
    [ghost(30), t.stars(55, 5.5, 3), bush(160)],
    [t.stars(118, 3, 5), bush(150), shyGhost(40)],
  ]),
  piece('Toadstools', [f.level(10, 125), f.rise(165, 1)], [
    [woods(1), mossFront(0, 110, 2)],
    [thicket(2), lanterns(0, 200)],
  ], [
    [ghost(20), shroom(110), t.stars(110, 10, 3)],
    [shroom(70), shroom(120), t.stars(120, 10, 3)],
  ]),
  piece('Goo', [f.rise(50, 2), f.rise(160, 1)], [
    [woods(2), fireflies(100, 150)],
    [thicket(3), mossFront(60, 200, 3)],
  ], [
    [goo(100), t.stars(40, 5, 3), bush(130)],
    [goo(110), t.stars(150, 4, 4), cauldron(60)],
  ]),
  piece('Hollow', [f.jump(60, 2.2), f.rise(155, 1.5)], [
    [woods(4), lanterns(100, 200)],
    [thicket(4), woods(5)],
  ], [
    [shyGhost(20), t.stars(67, 6.5, 3, 5), cauldron(170)],
    [ghost(30), t.boostArea(105), t.stars(150, 4.5, 3)],
  ]),
  piece('Cobwebs', [f.rise(40, 1), f.level(80, 100), f.rise(150, 2)], [
    [woods(5), mossFront(0, 100, 4)],
    [thicket(0), fireflies(80, 120)],
  ], [
    [webGate(80), t.stars(76, 3, 4), bush(170)],
    [webGate(60), webGate(120), t.stars(140, 5, 3)],
  ]),
  piece('Slime', [f.rise(45, 1.5), f.level(90, 120), f.rise(160, 1)], [
    [woods(3), lanterns(0, 200)],
    [thicket(1), mossFront(80, 200, 5)],
  ], [
    [ghost(30), slime(100), slime(107), t.stars(100, 10, 3)],
    [slime(90), t.stars(90, 9, 3), goo(188)],
  ]),
  piece('Owls', [f.rise(60, 3), f.rise(160, -1)], [
    [woods(0), fireflies(100, 150)],
    [thicket(2), lanterns(0, 120)],
  ], [
    [shyGhost(30), t.owlTree(110), t.stars(46, 5.5, 3)],
    [t.owlTree(90), t.stars(140, 1.6, 4), bush(30)],
  ]),
  piece('Cauldrons', [f.jump(50, 2.2), f.rise(140, 2.5)], [
    [woods(1), mossFront(140, 200, 6)],
    [thicket(3), lanterns(0, 200)],
  ], [
    [cauldron(100), t.stars(57, 6.5, 3, 5), t.stars(128, 5.5, 3)],
    [ghost(40), cauldron(170), t.boostArea(20), t.stars(128, 5.5, 3)],
  ]),
  piece('Moonhill', [f.rise(70, 4), f.rise(168, 0.8)], [
    [woods(2), thicket(4)],
    [woods(4), lanterns(0, 200)],
  ], [
    [bush(160), t.stars(46, 6, 3), t.wideView(20, 90)],
    [shyGhost(100), t.stars(62, 6.8, 3), t.wideView(20, 90)],
  ]),
  piece('Lanterns', [f.rise(40, 0.8), f.level(75, 100), f.jump(120, 2.2)], [
    [woods(5), lanterns(0, 200)],
    [thicket(0), mossFront(0, 90, 7)],
  ], [
    [goo(88), t.stars(127, 6.5, 3, 5), webGate(180)],
    [shroom(85), t.boostArea(98), t.stars(127, 6.5, 3, 5)],
  ]),
];

// The moon in place of the sun, as big and as far off: a tap makes it beam, wobble or squash, as the sun does.
local moon = kit.object('Moon', position=[0, 0, -0.5], scale=20, components=[
  physics.circle(1.5, trigger=true),
  touch.answering([
    [0.8, anim.scale('.', [[0, 1], [0.2, 1.25], [0.45, 0.92], [0.7, 1.06], [1, 1]]), 'chime'],
    [0.8, anim.wiggle('.', 16), 'magic'],
    [0.7, anim.squash('.', 0.2), 'ding'],
  ]),
], children=art.object('moon', components=anim.idle.pulse(0.025, 3)));

local scene = t.track('Forest', 'City_Halloween1', pieces, look, 'cars/halloween1/tune',
                      startScenery=[woods(0), mossFront(-90, 0, 2)],
                      finishScenery=[woods(2), mossFront(-10, 200, 4)]);
scene {
  objects: [
    if std.get(thing, 'name') == 'SunHolder' then thing { children: [moon] } else thing
    for thing in super.objects
  ],
}
