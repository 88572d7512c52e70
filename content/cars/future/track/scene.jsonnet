// The road of tomorrow: glass towers, gardens on roofs, a dome, spires and a monorail behind it, and on it glowing
// lanes that chime under the wheels, launch pads, loops, and friendly robots that race after the car.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local stunts = import 'cars/track/stunts.libsonnet';
local t = import 'cars/track/track.libsonnet';
local island = import '../island.libsonnet';

local art = kit.sheet(import 'cars/future/track/kit.sheet');
local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('glow_road'),
  turf: art.sprite('glow_turf'),
  soil: art.sprite('glow_soil'),
  verge: '#5fe3c0',  // a glowing kerb, apart from the pale ground behind, so that the wheels are seen to stand on it
  hills: ['#e9e4fb', '#dcd6f7'],
  sky: ['#f6f0ff', '#62b8f0'],
  festive: ['#ffe8f6', '#7fc4ff'],
  flying: t.skyThings(8),
};
// The road is drawn through its points as a smooth curve, which would sag along a long stretch between two features:
// points every 20 units keep a stretch level, for the set pieces that stand on it.
local level(from, to) = { points: [[from + 20 * i, 0] for i in std.range(0, std.floor((to - from) / 20))] };
local piece(name, parts, scenery, play) = t.piece('Future', name, parts, scenery, play, look);
local land = ['#e3f6ef', '#c9ecdf'];
local lawn = ['#a6ebbd', '#7fd6a0'];
// A thing placed as on a level road, raised to the road's height at `x` once its piece is known.
local onTheRoad(thing, x) = thing {
  onPiece(road):: thing { position: [thing.position[0], thing.position[1] + road.heightAt(x), thing.position[2]] },
};

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

local tower(x, y, s) = art.rig('glass_tower', { tower_windows: { components: anim.idle.pulse(0.04, 2.2) }, tower_beacon: { components: anim.idle.pulse(0.3, 0.9) } }, [x, y]) + { scale: s };
local garden(x, y, s) = art.rig('garden_tower', { roof_garden: { components: anim.idle.sway(1.5, 3.6) } }, [x, y]) + { scale: s };
local dome(x, y, s) = art.rig('dome', { dome_trees: { components: anim.idle.breathe(0.03, 3) } }, [x, y]) + { scale: s };
local spire(x, y, s) = art.rig('spire', { spire_ring: { components: [anim.idle.bob(0.2, 2.4), anim.idle.breathe(0.05, 1.6)] } }, [x, y]) + { scale: s };
local hoverGarden(x, y, s) = art.rig('hover_garden', { hover_garden_pad: { components: anim.idle.bob(0.4, 3) } }, [x, y]) + { scale: s };
local monorail(x, y, s) = art.rig('monorail', { monorail_car: { components: anim.idle.drift(2.5, 6) } }, [x, y]) + { scale: s };
local orbLamp(x, y, s) = art.rig('orb_lamp', { orb: { components: anim.idle.pulse(0.1, 1.5) } }, [x, y]) + { scale: s };

local skyline(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) tower(x, y, 3.2 * s),
  function(x, y, s) dome(x, y, 3.2 * s),
  function(x, y, s) spire(x, y, 3.4 * s),
  function(x, y, s) garden(x, y, 3.4 * s),
  function(x, y, s) tower(x, y, 2.6 * s),
  function(x, y, s) hoverGarden(x, y + 2, 3 * s),
], seed) + [function(x, y, s) garden(x, y, 3 * s)], y=-4, land=land);
local street(seed) = t.row(14, -10, 210, 18, t.turn([
  function(x, y, s) orbLamp(x, y, 1.8 * s),
  function(x, y, s) monorail(x, y, 1.6 * s),
  function(x, y, s) art.object('city_bush', position=[x, y], scale=1.6 * s),
  function(x, y, s) orbLamp(x, y, 1.5 * s),
  function(x, y, s) garden(x, y, 1.3 * s),
], seed) + [function(x, y, s) art.object('city_bush', position=[x, y], scale=1.3 * s)], y=-2.5, land=land);
local front(from, to, seed) = t.front(from, to, seed, lawn=lawn);

// ---- What the car meets ---------------------------------------------------------------------------------------------

local loop(x, radius=10) = stunts.loop(x, radius, look.road, art=art, band=['#5fe3c0', '#d8fff6']);
local launchPad(x) = stunts.launchPad(x, art);

// Lights set in the road that flash and chime, each its own note, as the wheels run over them.
local glowLane(x, n=8, gap=4) = kit.object('GlowLane', position=[x, 0.05, -0.3], children=[
  kit.object('Tile' + i, position=[gap * i, 0], components=[
    physics.box([gap, 3], [0, 1.5], trigger=true),
    anim.animator({
      Idle: anim.loop(1.6, anim.fade('glow_tile/tile_light', [[0, 0.35], [0.5, 0.55], [1, 0.35]])) + anim.to('Lit', 'Lit == true', fade=0),
      Lit: anim.once(0.5, [anim.fade('glow_tile/tile_light', [[0, 1], [1, 1]]), anim.scale('glow_tile/tile_light', [[0, 1], [0.3, 1.15], [1, 1]])])
           + anim.event(0.02, 'PlaySound') + anim.to('Idle', 'Lit == false', at=1),
    }, parameters={ Lit: false }),
    { type: 'Roadvale.OnColliderPlayAnimation', boolParameterValue: 'Lit' },
    { type: 'Roadvale.KeepAnimatorState' },
    sound.sound(kit.cycle(['note', 'chime', 'ding', 'twinkle'], i), volume=0.5),
  ], children=art.rig('glow_tile', {}, [0, 0], 6) { scale: [gap / 3.92, 1, 1] })
  for i in std.range(0, n - 1)
]);

// A round flying helper who wakes as the car comes by, flies after it for a few seconds, and then whirs off up into
// the sky. A finger makes it squash, wiggle or hop.
local drone(x, y=3.5) = kit.object('Drone', position=[x, y, 0], components=[
  physics.circle(3, [0, 0], trigger=true),
  { type: 'Roadvale.StalkAndHide', _huntTime: 4, _speed: 24, _Offset: [-3, 4.2], _hideOffset: [12, 40], _hideDuration: 3 },
  sound.sound(clips=['beeps', 'zap'], volume=0.7),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
  anim.player(0.3, [anim.bob('drone', 0.08)]),
], children=touch.poke(art.rig('drone', { propeller: { components: anim.idle.pulse(0.3, 0.15) } }, [0, -1]) { scale: 1.3 },
                       touch.answers(2.6, ['beeps', 'boing', 'zap']), [each * 1.3 for each in art.extent('drone')], z=-1));

// A little robot in a hatch in the road: it pops up as the car comes, runs after it, and ducks back into its hatch.
local popbot(x) = onTheRoad(kit.object('Popbot', position=[x, 0.05, 0.4], components=[
  physics.box([4, 4], [0, 2], trigger=true),
  { type: 'Roadvale.StalkAndHideAnimation', _huntTime: 3, _speed: 18, _Offset: [-5, 0.05], _hideParameter: 'Hide' },
  sound.sound(clips=['boing', 'beeps'], volume=0.7),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
  anim.animator({
    Idle: anim.loop(0.8, [anim.bob('popbot/popbot_body', 0.06), anim.sway('popbot/popbot_body/popbot_arm', 12)]) + anim.to('Duck', 'Hide'),
    Duck: anim.once(0.6, [anim.scale('popbot/popbot_body', [[0, 1], [0.3, 1.15], [1, 0]])]) + anim.event(0.1, 'PlayRandomClipUsingAudioPooling'),
  }, parameters={ Hide: 'trigger' }),
], children=art.rig('popbot', {}, [0, 0]) { scale: 1.8 }), x);

// A little scout that wakes as the car comes and skims after it, low over the road, for a few seconds before it slips
// off into the sky; one that follows the car down into a deep hollow slips away at once.
local scout(x, y=3) = kit.object('Scout', position=[x, y, 0], components=[
  physics.circle(3, [0, 0], trigger=true),
  { type: 'Roadvale.BoatStalker', _huntTime: 4, _speed: 22, _Offset: [-4.5, -1.4], _hideOffset: [14, 36], _hideDuration: 3, _minHeight: -3 },
  sound.sound(clips=['whoosh_up', 'beeps'], volume=0.7),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomClipUsingAudioPooling') },
], children=touch.poke(art.rig('scout', { scout_jets: { components: anim.idle.pulse(0.2, 0.3) }, scout: { components: anim.idle.bob(0.1, 0.9) } }, [0, -0.3]) { scale: 1.2 },
                       touch.answers(2, ['beeps', 'boing', 'whoosh_up']), [each * 1.2 for each in art.extent('scout')], z=-1));

// A watch tower beside the road whose big eyes follow the car; a finger makes it squash, wiggle or hop.
local watcher(x) = onTheRoad(kit.object('Watcher', position=[x, 0, 1.6], components=[
  { type: 'Roadvale.StalkingEye', eyes: [
    { eyeParent: 'watcher/socket_left', eye: 'watcher/pupil_left', radiusOfMovement: 0.3 },
    { eyeParent: 'watcher/socket_right', eye: 'watcher/pupil_right', radiusOfMovement: 0.3 },
  ] },
], children=touch.poke(art.rig('watcher', { watcher: { components: anim.idle.breathe(0.02, 2.8) } }, [0, 0]) { scale: 1.4 },
                       touch.answers(5, ['beeps', 'boing', 'zap']), [each * 1.4 for each in art.extent('watcher')], z=-1)), x);

// Balloons that hover over the road on little glowing rings and bob there: the car bursts them into stars as it drives
// through, and so does a finger.
local balloons(x, colours) = [
  local colour = colours[i];
  onTheRoad(kit.object('HoverBalloon' + i, position=[x + 3 * i, 0.6 + 0.3 * (i % 2), -0.5], components=[
    physics.circle(1.1, [0, 1.5], trigger=true),
    anim.animator({
      Idle: anim.loop(2.4 + 0.3 * i, [anim.bob('Balloon', 0.12), anim.sway('Balloon', 5)]),
      Pop: anim.once(1.6, [anim.during(0, 0.12, anim.vanish('Balloon')), anim.enable('.', 'CircleCollider', false)]) + anim.on('Pop', fade=0)
           + anim.event(0, 'Play', part='Burst') + anim.event(0, 'PlayRandomSoundByOwnAudioSource') + anim.event(0.99, 'DestroyBalloon'),
    }, parameters={ Pop: 'trigger' }),
    { type: 'Common.BalloonExplode', _playerTag: 'Car', _animatinoTrigger: 'Pop' },
    sound.source(),
    sound.sound(clips=['pop_balloon', 'pop'], volume=0.8, range=0, source='.'),
  ], children=[
    kit.object('Balloon', children=art.object('hover_balloon_' + colour, scale=1.5)),
    particles.stars('Burst', { playOnEnable: false, startColor: [[0, '#ff8fc0'], [1, '#7ff0d4']], sortingOrder: 14, startSize: [0.6, 1.1] }) { position: [0, 1.8] },
  ]), x + 3 * i)
  for i in std.range(0, std.length(colours) - 1)
];

local pieces = [
  piece('Plaza', [level(10, 190)], [
    [skyline(0), front(0, 200, 1)],
    [street(1), skyline(3)],
  ], [
    [glowLane(60, 10), drone(140), t.stars(70, 3, 4), balloons(110, ['pink', 'mint', 'pink'])],
    [glowLane(90, 10), watcher(40), t.stars(150, 4, 3)],
  ]),
  // The loop, with a boost before it so that every car goes all the way round.
  piece('Loop', [level(10, 130), f.rise(168, 0.8)], [
    [skyline(1), street(0)],
    [skyline(4), front(0, 200, 2)],
  ], [
    [t.boostArea(55), t.boostArea(76), loop(95), t.stars(95, 18, 1), t.stars(130, 3, 3)],
    [t.boostArea(55), t.boostArea(76), loop(95), watcher(150), t.stars(150, 4, 3)],
  ]),
  // The car runs up the pad and flies far over the road; stars hang along its arc.
  piece('Launch', [level(10, 130), f.rise(168, 0.8)], [
    [skyline(2), street(2)],
    [skyline(5), front(100, 200, 3)],
  ], [
    [launchPad(60), t.stars(80, 8, 4, 8)],
    [launchPad(60), t.stars(84, 9, 3, 9), drone(170)],
  ]),
  piece('Skyway', [f.rise(50, 2), level(100, 120), f.rise(160, 1)], [
    [skyline(3), front(0, 200, 4)],
    [street(3), skyline(0)],
  ], [
    [t.stars(54, 4.5, 3), watcher(110), t.sign(180)],
    [t.stars(130, 3, 5), drone(30)],
  ]),
  piece('Hatches', [level(10, 190)], [
    [skyline(4), street(4)],
    [skyline(1), front(0, 200, 5)],
  ], [
    [popbot(60), popbot(130), t.stars(90, 3, 4)],
    [popbot(50), glowLane(100, 8), t.stars(60, 3, 3), balloons(150, ['mint', 'pink'])],
  ]),
  piece('Jump', [level(10, 40), f.jump(60, 2.2), level(100, 110), f.rise(155, 1.5)], [
    [skyline(5), street(0)],
    [skyline(2), front(90, 200, 6)],
  ], [
    [t.stars(67, 6.5, 3, 5), drone(120)],
    [t.boostArea(30), t.stars(150, 4.5, 3), popbot(185)],
  ]),
  piece('Lanes', [f.rise(40, 1), level(80, 190)], [
    [skyline(0), street(1)],
    [skyline(3), front(0, 200, 7)],
  ], [
    [watcher(40), glowLane(100, 12), t.stars(120, 3, 4)],
    [glowLane(90, 8), glowLane(140, 8), t.stars(100, 3, 4)],
  ]),
  piece('Towers', [f.rise(50, 2), level(100, 120), f.rise(155, -1)], [
    [skyline(1), street(2)],
    [skyline(4), front(0, 200, 8)],
  ], [
    [t.stars(46, 4.5, 3), drone(100), t.sign(170)],
    [t.stars(140, 1.7, 4), watcher(110), popbot(175)],
  ]),
  // A glowing lane up to a smaller loop.
  piece('Orbit', [level(10, 150), f.rise(175, 0.5)], [
    [skyline(2), front(0, 60, 9)],
    [street(3), skyline(5)],
  ], [
    [glowLane(20, 10), t.boostArea(90), t.boostArea(111), loop(130, 9), t.stars(130, 16, 1)],
    [glowLane(20, 10), t.boostArea(90), t.boostArea(111), loop(130, 9), t.stars(60, 3, 4)],
  ]),
  // A deep hollow under the avenue: a scout skims after the car and slips away as it dives.
  piece('Underpass', [level(10, 50), f.rise(110, -2.5), level(170, 190)], [
    [skyline(4), street(0)],
    [skyline(1), front(140, 200, 11)],
  ], [
    [scout(70), t.stars(100, 0.2, 4), t.sign(175)],
    [scout(60), glowLane(150, 8), t.stars(104, 0.2, 3)],
  ]),
  piece('Spring', [level(10, 190)], [
    [skyline(3), street(4)],
    [skyline(0), front(0, 200, 10)],
  ], [
    [popbot(30), launchPad(100), t.stars(120, 8, 4, 8)],
    [watcher(30), launchPad(100), t.stars(120, 9, 3, 9)],
  ]),
];

t.track('Future', island.track, pieces, look, island.tune,
        startScenery=[skyline(2), front(-90, 0, 2)],
        finishScenery=[skyline(0), street(3), front(-10, 200, 4)])
