// The funfair's road: a big wheel, big tops, stalls and a carousel behind it, and on it trampolines and jelly that
// throw the car up, launch pads, a loop-the-loop and bubblegum that sticks to the wheels.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local stunts = import 'cars/track/stunts.libsonnet';
local touch = import 'lib/touch.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';

local art = kit.sheet(import 'cars/crazy/track/kit.sheet');
local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('fair_road'),
  turf: art.sprite('fair_turf'),
  soil: art.sprite('fair_soil'),
  verge: '#a6ebbd',
  hills: ['#fbe3f0', '#eed9f7'],
  sky: ['#fff0f7', '#6ec6f5'],
  festive: ['#ffe3f0', '#8fd0ff'],
  flying: t.skyThings(10),
};
// The road is drawn through its points as a smooth curve, which would sag along a long stretch between two features:
// points every 20 units keep a stretch level, for the set pieces that stand on it.
local level(from, to) = { points: [[from + 20 * i, 0] for i in std.range(0, std.floor((to - from) / 20))] };
local piece(name, parts, scenery, play) = t.piece('Crazy', name, parts, scenery, play, look);
local land = ['#c9f0c4', '#a6e0a8'];
local lawn = ['#8fe0a8', '#6fcf8a'];
// A thing placed as on a level road, raised to the road's height at `x` once its piece is known.
local onTheRoad(thing, x) = thing {
  onPiece(road):: thing { position: [thing.position[0], thing.position[1] + road.heightAt(x), thing.position[2]] },
};

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

// Its gondolas turn back as the rim turns, so that they hang level.
local bigWheel(x, y, s) = art.rig('fair_wheel', { wheel_rim: { components: anim.idle.spin(30) } } + {
  ['gondola' + i]: { components: anim.idle.spin(-30) }
  for i in std.range(0, 7)
}, [x, y]) + { scale: s };
local bigTop(x, y, s) = art.rig('big_top', { big_top_flag: { components: anim.idle.sway(8, 1.4) } }, [x, y]) + { scale: s };
local stall(x, y, s) = art.rig('stall', { stall_floss: { components: anim.idle.breathe(0.05, 1.8) } }, [x, y]) + { scale: s };
local lolly(x, y, s) = art.rig('lolly', { lolly: { components: anim.idle.sway(1.5, 4) } }, [x, y]) + { scale: s };
local carousel(x, y, s) = art.rig('carousel', { carousel_horses: { components: anim.idle.bob(0.06, 1.2) } }, [x, y]) + { scale: s };
local bunting(x, y, s) = art.rig('bunting', { bunting_flags: { components: anim.idle.sway(1.2, 2.2) } }, [x, y]) + { scale: s };
local coaster(x, y, s) = art.object('coaster_far', position=[x, y], scale=s);

local fair(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) bigWheel(x, y, 4.2 * s),
  function(x, y, s) bigTop(x, y, 3.4 * s),
  function(x, y, s) carousel(x, y, 3.2 * s),
  function(x, y, s) stall(x, y, 3 * s),
  function(x, y, s) bigTop(x, y, -3 * s),
  function(x, y, s) lolly(x, y, 3.6 * s),
], seed) + [function(x, y, s) lolly(x, y, 3 * s)], y=-4, land=land);
local stalls(seed) = t.row(14, -10, 210, 18, t.turn([
  function(x, y, s) stall(x, y, 1.6 * s),
  function(x, y, s) lolly(x, y, 1.8 * s),
  function(x, y, s) bunting(x, y, 1.5 * s),
  function(x, y, s) lolly(x, y, 1.4 * s),
  function(x, y, s) carousel(x, y, 1.4 * s),
], seed) + [function(x, y, s) art.object('fair_bush', position=[x, y], scale=1.6 * s)], y=-2.5, land=land);
// The roller coaster far off, its hills behind the fair.
local rollerCoaster(from) = kit.object('Coaster', position=[0, -5, 80], children=[coaster(from + 110 * i, 0, 9) for i in std.range(0, 1)]);
local front(from, to, seed) = t.front(from, to, seed, lawn=lawn);

// ---- What the car meets ---------------------------------------------------------------------------------------------

local loop(x, radius=10) = stunts.loop(x, radius, look.road, art=art, band=['#ff8fc0', '#fff6dc']);
local trampoline(x) = onTheRoad(stunts.trampoline(x, art=art), x);
local jelly(x) = onTheRoad(stunts.jelly(x, art=art), x);
local launchPad(x) = stunts.launchPad(x, art);

// A blob of bubblegum on the road, two strands joined in its middle. Its far end catches the rear wheel; the gum
// stretches behind the car until it tears in two with a pop: the near half snaps back to its blob and the far half
// clings on, flips onto the road, stretches again and lets go, and then the gum lies whole again.
local bubblegum(x) =
  local end(name, at, armed, target='RearWheel') = kit.object(name, position=at, components=[
    physics.circle(0.7, trigger=true),
    { type: 'Roadvale.Goo.GooStickTrigger', _isActive: armed, targetStickObject: target, _unstickParticle: 'Pop' },
  ], children=art.object('gum_blob', order=7, scale=1.1));
  local strand(name, from, to, fields) = kit.object(name, components=[
    render.line([], 0.7, '#ff8fc0', order=6),
    {
      type: 'Roadvale.Goo.GooSegment',
      _startStickTrigger: from.name,
      _endStickTrigger: to.name,
      _isConnected: true,
      _width: 1,
      _unstickDistance: 9,
      _normalCurve: [[0, 1], [0.5, 1], [1, 1]],
      _stretchedCurve: [[0, 1.2], [0.5, 0.4], [1, 0.9]],
      _stretchedConnectedCurve: [[0, 1.1], [0.5, 0.3], [1, 1.1]],
      stickSound: 'common/sounds/stretch',
      unstickSound: 'common/sounds/pop_balloon',
    } + fields,
  ], children=[from, to]);
  kit.object('Bubblegum', position=[x, 0.05], children=[
    art.object('gum_patch', position=[0, -0.05, 0.2], order=4, scale=1.2),
    // The connector stands where the two strands meet, and moves there with them.
    kit.object('Gum', components=[{ type: 'Roadvale.Goo.GooConnector', _SegmentA: 'StrandA', _SegmentB: 'StrandB', _breakDistance: 20, _unstickParticle: 'Pop' }]),
    strand('StrandA', end('Anchor', [-1.6, 0.25], false), end('JointA', [0, 0.3], false), {}),
    // The half on the car slows it once as it catches; after its first let-go the gum is whole again.
    strand('StrandB', end('JointB', [0, 0.3], false), end('Catch', [1.6, 0.35], true), { _unsticksToDestroy: 1 }) + {
      components+: [{ type: 'Roadvale.Goo.GooSlowdownCar', slowDownMultiplier: 0.7 }],
    },
    // Copied where the gum tears and lets go.
    kit.object('Pop', active=false, components=[
      { type: 'Roadvale.Goo.GooParticleDestroy', _time: 1 },
      sound.source('pop_balloon', volume=0.7, play=true),
    ], children=particles.puff('Puff', { playOnEnable: true, startColor: [[0, '#ffc4de'], [1, '#ff8fc0']], sortingOrder: 9 })),
  ]);

// A balloon tied to the road: it pops into confetti as the car or a wheel touches it, and bobs and squeaks under a
// finger.
local prize(x, n, y=0) = [
  onTheRoad(kit.object('Prize' + n, position=[x, y, 0.6], components=[
    physics.box([1.6, 3.4], [0, 1.7], trigger=true),
    { type: 'Roadvale.GiftExploding', explode: 'Burst' + n, soundFX: 'Burst' + n },
  ], children=touch.poke(art.object('prize_balloon', scale=1.2, components=[anim.idle.sway(6, 1.6)]),
                         touch.answers(3.4, ['squeak', 'boing', 'pop']), [-0.9, 0, 1.8, 3.4], z=-1)), x),
  onTheRoad(kit.extend(particles.confetti('Burst' + n, { playOnEnable: false, sortingOrder: 14 }), [sound.source('pop_balloon', volume=0.7)]) + { position: [x, 2.4, 0.4] }, x),
];

local pieces = [
  piece('Bouncers', [level(10, 130), f.rise(165, 0.8)], [
    [fair(0), front(0, 200, 1)],
    [stalls(1), fair(3)],
  ], [
    [trampoline(60), jelly(110), jelly(117), t.stars(60, 10, 3)],
    [trampoline(50), trampoline(120), t.stars(120, 10, 3), prize(170, 0)],
  ]),
  // The loop, with a boost before it so that every car goes all the way round.
  piece('Loop', [level(10, 130), f.rise(168, 0.8)], [
    [fair(1), rollerCoaster(0)],
    [stalls(2), fair(4)],
  ], [
    [t.boostArea(55), t.boostArea(76), loop(95), t.stars(95, 18, 1), t.stars(130, 3, 3)],
    [t.boostArea(55), t.boostArea(76), loop(95), jelly(150), t.stars(150, 8, 3)],
  ]),
  piece('Bubblegum', [level(10, 130), f.rise(165, 0.8)], [
    [fair(2), front(0, 120, 2)],
    [stalls(3), rollerCoaster(20)],
  ], [
    [bubblegum(50), jelly(140), t.stars(140, 8, 3)],
    [bubblegum(70), t.balloons(150), t.stars(110, 3, 4)],
  ]),
  // The car runs up the pad and flies far over the road; stars hang along its arc.
  piece('Springboard', [level(10, 130), f.rise(168, 0.8)], [
    [fair(3), stalls(0)],
    [fair(5), front(100, 200, 3)],
  ], [
    [launchPad(60), t.stars(80, 8, 4, 8)],
    [launchPad(60), t.stars(84, 9, 3, 9), prize(160, 1), prize(166, 2)],
  ]),
  piece('Hills', [f.rise(50, 2), level(100, 120), f.rise(160, 1)], [
    [fair(4), front(0, 200, 4)],
    [stalls(4), fair(0)],
  ], [
    [t.stars(54, 4.5, 3), t.balloons(110), prize(180, 3)],
    [t.stars(130, 3, 5), t.loose('ball', 30, 1, 0.2), t.sign(170)],
  ]),
  piece('Jump', [level(10, 40), f.jump(60, 2.2), level(100, 110), f.rise(155, 1.5)], [
    [fair(5), rollerCoaster(40)],
    [stalls(0), front(90, 200, 5)],
  ], [
    [t.stars(67, 6.5, 3, 5), prize(120, 4), trampoline(180)],
    [t.boostArea(30), t.stars(150, 4.5, 3), jelly(185)],
  ]),
  piece('JellyRow', [level(10, 130), f.rise(165, 1)], [
    [fair(0), stalls(2)],
    [fair(2), front(0, 200, 6)],
  ], [
    [jelly(40), jelly(47), jelly(54), t.stars(47, 8, 3), trampoline(110)],
    [jelly(60), trampoline(100), jelly(130), t.stars(100, 10, 3)],
  ]),
  // Gum before a loop: the loop takes the gum back, whatever it clings to.
  piece('GumLoop', [level(10, 150), f.rise(175, 0.5)], [
    [fair(1), front(0, 60, 7)],
    [stalls(1), rollerCoaster(0)],
  ], [
    [bubblegum(20), t.boostArea(90), t.boostArea(111), loop(130, 9), t.stars(130, 16, 1)],
    [bubblegum(20), t.boostArea(90), t.boostArea(111), loop(130, 9), t.stars(60, 3, 4)],
  ]),
  piece('Launches', [f.rise(35, 0.8), level(70, 190)], [
    [fair(3), front(0, 200, 8)],
    [stalls(3), fair(4)],
  ], [
    [launchPad(80), t.stars(100, 8, 4, 8), t.balloons(180)],
    [launchPad(80), t.stars(100, 9, 3, 9), t.loose('ball', 175, 1, 0.2)],
  ]),
  piece('Prizes', [f.rise(50, 2), level(100, 120), f.rise(155, -1)], [
    [fair(4), stalls(4)],
    [fair(1), front(0, 200, 9)],
  ], [
    [prize(20, 5), prize(26, 6), t.stars(46, 4.5, 3), t.balloons(150)],
    [prize(110, 7), prize(170, 8), t.stars(140, 1.7, 4), t.sign(80)],
  ]),
];

t.track('Crazy', island.track, pieces, look, island.tune,
        startScenery=[fair(2), front(-90, 0, 2)],
        finishScenery=[fair(0), stalls(3), front(-10, 200, 4)])
