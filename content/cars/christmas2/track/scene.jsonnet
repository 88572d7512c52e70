// The ice mountain's road: glassy peaks, frozen waterfalls, crystal spires and a cable car behind it, and on it an ice
// loop under hanging icicles, falling stars, dandelions, a loose ball, penguins, ice gifts and an ice bridge over a
// crevasse. Its name holds City_Christmas, so the wheels plough grooves and the drill and the polisher come out.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local stunts = import 'cars/track/stunts.libsonnet';
local t = import 'cars/track/track.libsonnet';

local art = kit.sheet(import 'cars/christmas2/track/kit.sheet');
local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('ice_road'),
  turf: art.sprite('ice_turf'),
  soil: art.sprite('ice_soil'),
  verge: '#eef4ff',
  hills: ['#cdd3f8', '#aebcf2'],
  sky: ['#e6efff', '#8f9cf0'],
  festive: ['#f0e6ff', '#7fe6f6'],
  flying: t.skyThings(8),
};
local piece(name, parts, scenery, play) = t.piece('Christmas2', name, parts, scenery, play, look);
local land = ['#eef2ff', '#c3d0f5'];

// A thing at `x` on a level road, raised onto the road wherever its piece has taken it.
local onRoad(thing, x, y=0) = thing { position: [x, y, std.get(thing, 'position', [0, 0, 0])[2]] } + {
  onPiece(road):: thing { position: [x, road.heightAt(x) + y, std.get(thing, 'position', [0, 0, 0])[2]] },
};
// A zone that calls its actions every time the car comes into it.
local zone(name, x, actions, width=2) = kit.object(name, position=[x, 0], components=[
  physics.box([width, 40], [0, 20], trigger=true),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: actions },
]);
// A zone that calls its actions once, as the car first comes into it.
local once(name, x, actions, width=2) = zone(name, x, actions + kit.setActive('.', false), width);

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

// A negative size mirrors a thing, and leaves it standing.
local sized(thing, s) = thing { scale: [s, std.abs(s), 1] };
local peak(x, y, s) = sized(art.rig('glacier_peak', {}, [x, y]), s);
local fall(x, y, s) = sized(art.rig('frozen_fall', { fall_shine: { components: anim.idle.pulse(0.04, 2.2) } }, [x, y]), s);
local spire(x, y, s) = sized(art.rig('ice_spire', { spire_glint: { components: anim.idle.pulse(0.35, 1.5) } }, [x, y]), s);
local chalet(x, y, s) = sized(art.rig('chalet', { chalet_windows: { components: anim.idle.pulse(0.05, 2.4) } }, [x, y]), s);
local pylon(x, y, s) = sized(art.rig('pylon', { gondola: { components: anim.idle.sway(3, 3.2) } }, [x, y]), s);
local pine(x, y, s) = sized(art.rig('snow_pine', { snow_pine: { components: anim.idle.sway(1.2, 4.5) } }, [x, y]), s);

local range(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) peak(x, y, 3.6 * s),
  function(x, y, s) spire(x, y, 3.4 * s),
  function(x, y, s) fall(x, y, 3.2 * s),
  function(x, y, s) pylon(x, y, 3.4 * s),
  function(x, y, s) peak(x, y, -3.2 * s),
  function(x, y, s) chalet(x, y, 3 * s),
], seed) + [function(x, y, s) spire(x, y, 3 * s)], y=-4, land=land);
local grove(seed) = t.row(14, -10, 210, 18, t.turn([
  function(x, y, s) pine(x, y, 1.8 * s),
  function(x, y, s) spire(x, y, 1.3 * s),
  function(x, y, s) chalet(x, y, 1.2 * s),
  function(x, y, s) pine(x, y, 1.5 * s),
  function(x, y, s) spire(x, y, -1.1 * s),
], seed) + [function(x, y, s) pine(x, y, 1.6 * s)], y=-2.5, land=land);
// Drifts in front of the road with crystals and little firs, low enough never to hide the car.
local drifts(from, to, seed, y=-2.6) =
  local things = [
    function(x, y, s) art.object('ice_tuft', position=[x, y], scale=1.3 * s),
    function(x, y, s) pine(x, y, 0.42 * s),
    function(x, y, s) spire(x, y, 0.4 * s),
    function(x, y, s) art.object('ice_tuft', position=[x, y], scale=1.0 * s),
  ];
  local bed(row, spacing, size) = [
    kit.cycle(things, i + seed + row)(from + spacing * i + 2 * kit.random(seed + row).value(i), -2.2 * row, size * (1 + 0.3 * kit.random(seed + 1).value(i)))
    for i in std.range(0, std.floor((to - from) / spacing))
  ];
  kit.object('Front', position=[0, y, z.near], components=render.ground([[from - 26, -5], [from - 12, 0], [(from + to) / 2, 0.3], [to + 12, 0], [to + 26, -5]], -30, color='#ffffff', bottomColor='#dfe8fb'),
             children=bed(0, 6, 1) + [kit.object('Bed', position=[0, 0, -1.5], children=bed(1, 4.5, 0.85))]);

// ---- What the car meets ---------------------------------------------------------------------------------------------

// Icicles hang from an ice shelf over the road before a loop of ice. The car's touch lets one fall, and it shatters
// on the ice below; once the car is round the loop they hang there again, for when it comes back.
local icicle(i, dx) = kit.object('Icicle' + i, position=[dx, -0.2, -0.1], components=[
  physics.body(0.6, { kind: 'Static' }),
  physics.box([1.2, 3.6], [0, -1.8], trigger=true),  // down past its tip, so that a low car brushes it too
  {
    type: 'Roadvale.IceloopIcicleFallAndBreak',
    _speed: 900,
    _icePiecesParticle: 'Shards',
    hitsAudioClips: sound.clips(['knock_stone', 'ice_crack']),
    breaksAudioClips: sound.clips(['ice_crack', 'pop_3']),
  },
], children=[
  art.object('icicle', order=3),
  particles.crumbs('Shards', { startColor: particles.oneOf(['#ffffff', '#bdeffa', '#7fe6f6']), startSpeed: [3, 6], sortingOrder: 14 }) + { position: [0, -2.4] },
]);
local icicleLoop(x) = [
  t.boostArea(x - 26),
  onRoad(kit.object('IceShelf', position=[x - 16, 7.2, 0.4], children=[
    art.object('ice_overhang', order=2, scale=1.3),
    // Two columns of ice hold the shelf up from the road.
    [art.object('ice_column', position=[side * 4.6, -7.2, 1.5], order=0) for side in [-1, 1]],
    [icicle(i, -3.2 + 1.6 * i) for i in std.range(0, 4)],
  ]), x - 16, 7.2),
  // What a falling icicle shatters on.
  onRoad(kit.object('IceLoop', position=[x - 16, 0, 0], components=physics.box([12, 1.4], [0, 0.3], trigger=true)), x - 16),
  once('IcicleReset', x + 30, [kit.bind('IceShelf/Icicle' + i, 'ResetIce')[0] for i in std.range(0, 4)]),
  t.boostArea(x - 6),
  stunts.loop(x + 10, 9, art.sprite('ice_road')),
  // The camera stands back over the ring, or its top is cut off on a wide screen.
  t.wideView(x - 85, x + 40),
];
// High up in the sky a star sets off as the car passes under it: it streaks away from the car and bursts.
local fallingStar(x, y=9, n=0) = kit.object('StarPlace' + n, position=[x, y, 2], children=[
  kit.object('FallingStar', components=[
    physics.box([4, 40], [0, -18], trigger=true),
    { type: 'Roadvale.FallingStar', _star: 'Star', _tail: 'Tail', _trail: 'Tail', _explosionParticles: 'Burst',
      _starRotation: -20, _fallDuration: 1.4, _xEndPosition: 16, _yEndPosition: -3 },
    sound.source('star_2', volume=0.6),
  ], children=[
    kit.object('Star', children=art.object('falling_star', order=16, scale=1.2)),
    kit.object('Tail', position=[-0.4, 0], components=[render.trail(1.2, 0.6, '#fff3b0', order=15) + { emitting: false }]),
    particles.stars('Burst', { startColor: particles.oneOf(['#ffd23f', '#ffffff', '#7fe6f6']), sortingOrder: 17 }),
  ]),
  particles.sparkle('Twinkle', { radius: 0.6, rateOverTime: 3, sortingOrder: 15 }),
]);
// A dandelion in a patch of thawed meadow: the car blows its seeds away after it, and it grows a new head.
local dandelion(x, n) = onRoad(kit.object('Dandelion' + n, position=[x, 0, 1.6], components=[
  physics.box([3, 8], [0, 3], trigger=true),
  { type: 'Roadvale.Dandelion', dandelionParticle: 'Seeds' },
  sound.sound(clips=['magic', 'chime'], volume=0.5),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomSound') },
], children=[
  kit.object('Stem', children=art.object('dandelion', scale=1.1)),
  kit.object('Head', position=[0.11, 2.86], components=anim.idle.sway(4, 2.4), children=art.object('dandelion_head', scale=1.1)),
  particles.system('Seeds', particles.burst(36) + {
    sprites: particles.pictures(['sparkle', 'dot', 'sparkle']), shape: 'Circle', radius: 0.8, startLifetime: [3, 4.5], startSpeed: [0.8, 2],
    velocityX: 2, velocityY: [0.4, 1.2], wobble: 0.4, wobbleRate: 0.6, startSize: [0.3, 0.55], spin: [-90, 90],
    startColor: particles.oneOf(['#fff3b0', '#ffffff', '#ffd23f']), sortingOrder: 14,
  }) + { position: [0.11, 2.86] },
]), x);
local ball(x) = onRoad(kit.object('Ball', tag='Dragable', position=[x, 1.1, 0], components=[
  physics.body(1, { angularDrag: 0.3 }),
  physics.circle(1, fields={ friction: 0.6, bounce: 0.5 }),
  art.renderer('ball', order=4),
  { type: 'Roadvale.Basketball' },
  sound.source('bounce', volume=0.6),
  { type: 'Roadvale.SoundOnCollision', pitchLow: 0.9, pitchTop: 1.3 },
]), x, 1.1);
// Knocked flying by the car, spinning; it lands in the snow with a puff and a squawk, and stays there.
local penguin(x, voice=true) = [
  if voice then once('PenguinCall' + x, x - 30, kit.bind('Penguin' + x, 'EnableSound')),
  onRoad(kit.object('Penguin' + x, position=[x, 0.05, 0.5], scale=1.4, components=[
    render.group(0, 'OverVehicle'),
    physics.body(2, { freezeRotation: true }),
    physics.polygon(art.outline('penguin'), fields={ friction: 0.5 }),
    anim.animator({
      Idle: anim.loop(1.3, [anim.sway('penguin/penguin_body', 6), anim.breathe('penguin/penguin_body', 0.05)]) + anim.to('Fly', 'isFly == true'),
      Fly: anim.loop(0.4, [anim.wiggle('penguin/penguin_body', 25)]) + anim.to('Idle', 'isFly == false'),
    }, parameters={ isFly: false }),
    { type: 'Roadvale.Penguin', particle: 'Puff', forceOnCollision: [22, 16], rotateAngle: 260 },
    { type: 'Roadvale.PenguinSounds', clips: sound.clips(['plop', 'boing', 'squeak', 'pop', 'common/animals/penguin']) },
  ], children=[
    art.rig('penguin'),
    kit.object('Feet', position=[0, 0.25], components=physics.circle(0.35, trigger=true)),
    particles.puff('Puff', { playOnEnable: false, startColor: '#ffffff', sortingOrder: 12 }),
  ]), x, 0.05),
];
// An ice-wrapped present that pops as the car or a wheel touches it.
local gift(x, n) = [
  onRoad(kit.object('Gift' + n, position=[x, 0, 0.6], components=[
    physics.box([1.6, 1.6], [0, 0.8], trigger=true),
    { type: 'Roadvale.GiftExploding', explode: 'Pop' + n, soundFX: 'Pop' + n },
    anim.player(1.2, anim.breathe('gift', 0.06)),
  ], children=kit.object('gift', children=art.object('ice_gift'))), x),
  onRoad(kit.extend(particles.confetti('Pop' + n, { playOnEnable: false, sortingOrder: 14 }), [sound.source('pop_balloon', volume=0.7)]) + { position: [x, 1, 0.4] }, x, 1),
];
// Crystals that shoot sparkles each time the car comes by.
local crystals(x) = onRoad(kit.object('Crystals', position=[x, 0, 1.2], components=[
  physics.box([8, 6], [0, 3], trigger=true),
  { type: 'Roadvale.ConesFirework', ConeFirework: 'Cone0/Sparks', ConeFirework1: 'Cone1/Sparks', ConeFirework2: 'Cone2/Sparks', ConeFirework3: 'Cone3/Sparks', ConeSound: '.' },
  sound.source('magic', volume=0.6),
], children=[
  kit.object('Cone' + i, position=[-3 + 2 * i, 0], components=anim.idle.breathe(0.04, 1.6 + 0.3 * i), children=[
    art.object('crystal_cone', scale=1 + 0.15 * (i % 2)),
    particles.stars('Sparks', particles.driven + { startColor: particles.oneOf(['#ffffff', '#7fe6f6', '#c8b8f4']), startSpeed: [6, 11], spread: 40, direction: 90, sortingOrder: 14 }) + { position: [0, 2.3] },
  ])
  for i in std.range(0, 3)
]), x);
// A bridge of ice over a blue crevasse: it rumbles and sheds glittering frost while the car is on it.
local iceBridge(x) = kit.object('IceBridge', position=[x, 0, 0.3], components=[
  physics.box([10, 4], [0, 2], trigger=true),
  { type: 'Roadvale.BridgeParticlesController', _particles: ['Frost0', 'Frost1'], _audioClip: sound.clip('tumble_stone') },
], children=[
  art.object('ice_bridge', position=[0, 0.1, -0.2], order=6),
  // The crevasse opens in the ice under the road, in front of the soil.
  kit.object('Crevasse', position=[0, -1.1, -0.1], components=render.blob([[-4.4, 0], [4.4, 0], [2.2, -5], [0, -7], [-2.2, -5]], color='#5a63c8', bottomColor='#3f4aa8', order=2)),
  particles.snow('Frost0', { rateOverTime: 12, emissionEnabled: false, startColor: '#e8f6ff', sortingOrder: 12 }) + { position: [-3, 0.2] },
  particles.snow('Frost1', { rateOverTime: 12, emissionEnabled: false, startColor: '#e8f6ff', sortingOrder: 12 }) + { position: [3, 0.2] },
]);
// Frost falls from its crown as a fast wheel goes under it.
local frostTree(x) = onRoad(kit.object('FrostTree', position=[x, 0, 1.8], components=[
  physics.box([5, 8], [0, 3], trigger=true),
  { type: 'Roadvale.TreeLeafFall', leaf: 'Flakes', offset: [0, 3.6, -0.5], delay: 1.5 },
], children=[
  art.rig('frost_tree', { frost_crown: { components: anim.idle.sway(1.5, 3.2) } }) + { scale: 1.1 },
  particles.leaves('Flakes', { playOnEnable: false, sprites: particles.pictures(['snowflake']), startColor: '#ffffff', sortingOrder: 14 }),
]), x);
// The glacier's ice cracks in three steps under the car, and no further.
local ice(x) = [
  onRoad(kit.object('Ice', position=[x, 0.02, -0.1], children=art.object('ice_patch', order=5, scale=[2, 1])), x, 0.02),
  onRoad(kit.object('Crack', position=[x, 0.04, -0.2], components=[
    anim.animator({
      Idle: anim.once(0.1, anim.hide(['Step1', 'Step2', 'Step3'])) + anim.to('One', 'crack1'),
      One: anim.once(0.4, [anim.show('Step1'), anim.hide(['Step2', 'Step3']), anim.pop('Step1')]) + anim.to('Two', 'crack2'),
      Two: anim.once(0.4, [anim.show(['Step1', 'Step2']), anim.hide('Step3'), anim.pop('Step2')]) + anim.to('Three', 'crack3'),
      Three: anim.once(0.4, [anim.show(['Step1', 'Step2', 'Step3']), anim.pop('Step3')]),
    }, parameters={ crack1: 'trigger', crack2: 'trigger', crack3: 'trigger' }),
    { type: 'Roadvale.CrackAnimation' },
    sound.sound('ice_crack', volume=0.7),
  ], children=[
    kit.object('Step1', children=art.object('crack_1', order=6, scale=1.6)),
    kit.object('Step2', children=art.object('crack_2', order=6, scale=1.6)),
    kit.object('Step3', children=art.object('crack_3', order=6, scale=1.6)),
  ]), x, 0.04),
  [once('CrackAt' + i, x - 6 + 4 * i, kit.bind('Crack', 'SetIntAnimation', i) + kit.bind('Crack', 'PlaySound')) for i in [1, 2, 3]],
];

local pieces = [
  piece('Icicles', [f.rise(36, 1), f.level(75, 140), f.rise(170, 0.7)], [
    [range(0), drifts(130, 200, 1)],
    [grove(1), range(3)],
  ], [
    [icicleLoop(110), t.stars(60, 3, 3)],
    [icicleLoop(110), t.stars(24, 4, 3), fallingStar(60, 10, 1)],
  ]),
  piece('StarryPass', [f.rise(62, 3), f.rise(165, 1)], [
    [range(1), drifts(0, 200, 2)],
    [grove(2), range(4)],
  ], [
    [fallingStar(60, 11, 0), fallingStar(150, 9, 1), t.stars(52, 6, 3), gift(170, 0)],
    [fallingStar(100, 10, 0), t.stars(120, 4, 5), gift(40, 1), gift(46, 2)],
  ]),
  piece('Meadow', [f.rise(36, 1), f.level(75, 100), f.rise(150, 1.8)], [
    [grove(3), drifts(0, 100, 3)],
    [range(2), drifts(0, 90, 4)],
  ], [
    [dandelion(30, 0), dandelion(44, 1), dandelion(60, 2), t.stars(130, 4.5, 3, 5)],
    [dandelion(40, 0), ball(80), t.stars(130, 4.5, 3, 5)],
  ]),
  piece('Glacier', [f.rise(45, 1.5), f.level(90, 110), f.rise(160, -1)], [
    [range(5), drifts(80, 200, 5)],
    [grove(4), range(0)],
  ], [
    [ice(95), t.stars(36, 4.5, 3), penguin(150, false)],
    [ice(110), t.stars(40, 4.5, 3), ball(160)],
  ]),
  piece('Penguins', [f.jump(55, 2.2), f.level(90, 110), f.rise(158, 1.2)], [
    [grove(0), drifts(90, 200, 6)],
    [range(3)],
  ], [
    [penguin(100), penguin(110, false), t.stars(62, 8, 3, 5)],
    [penguin(30), t.boostArea(90), t.stars(150, 4.5, 3), dandelion(120, 0)],
  ]),
  piece('Crevasse', [f.rise(40, 1.5), f.level(80, 140), f.rise(172, 0.6)], [
    [range(4), grove(1)],
    [range(1), drifts(80, 200, 7)],
  ], [
    [iceBridge(115), t.stars(113, 3, 4), frostTree(150)],
    [iceBridge(115), t.stars(36, 4.5, 3), ball(150)],
  ]),
  piece('Crystals', [f.rise(45, 1.5), f.level(90, 105), f.rise(150, 1.8)], [
    [range(2), drifts(140, 200, 8)],
    [grove(2)],
  ], [
    [crystals(100), t.stars(58, 4.5, 3, 5), t.stars(128, 4.5, 3)],
    [crystals(95), t.boostArea(20), t.stars(128, 4.5, 3), fallingStar(90, 10, 0)],
  ]),
  piece('Slope', [f.rise(75, 4), f.rise(172, 0.6)], [
    [range(0), grove(3)],
    [range(5)],
  ], [
    [t.stars(46, 6.5, 3), t.wideView(20, 90), frostTree(150), gift(175, 3)],
    [t.stars(48, 6.5, 3), t.wideView(20, 90), dandelion(150, 0), frostTree(175)],
  ]),
  piece('Summit', [f.rise(36, 1), f.level(75, 100), f.jump(120, 2.2)], [
    [range(1), drifts(0, 90, 9)],
    [grove(4)],
  ], [
    [gift(60, 4), gift(64, 5), t.stars(126, 8, 3, 5), crystals(180)],
    [penguin(60), t.boostArea(95), t.stars(126, 8, 3, 5), ball(170)],
  ]),
];

// The snow falls all along the road, from high over the car.
local snowfall = kit.object('Snowfall', [{ type: 'Roadvale.SnowFollow' }], children=[
  // The flakes move with the emitter, or they would fall far behind a car at speed and the road would have none.
  particles.snow('Flakes', {
    space: 'Local', rateOverTime: 90, prewarm: true, shape: 'Box', boxSize: [160, 1], direction: -90, spread: 25, startLifetime: [15, 19], startSpeed: [4, 5.5],
    wobble: 0.8, wobbleRate: 0.3,
    sprites: particles.pictures(['snowflake', 'sparkle', 'dot']), startSize: [0.3, 0.7], startColor: particles.oneOf(['#ffffff', '#e6f6ff', '#f0e8ff']),
    maxParticles: 1400, sortingOrder: 30,
  }) + { position: [0, 0, -2] },
]);

// The northern lights: soft ribbons of green, violet and pink high over the peaks, that wave and drift slowly and keep
// over the car, behind the clouds and the hills.
local aurora = kit.object('AuroraHolder', { type: 'FollowGameObject', leftHLimit: -100, rightHLimit: 2400 }, position=[0, 95, 300], children=[
  kit.object('Aurora' + i, position=[0, 34 * i, 0], components=[
    render.ribbon([[x, 22 * std.sin(x / 110 + 1.7 * i)] for x in std.range(-700, 700) if x % 50 == 0], [
      render.strip(46 - 10 * i, color=kit.alpha(['#7ce8b4', '#b89af0', '#ff8fc0'][i], 0.42)),
      render.strip(12, top=-34 + 10 * i, color=kit.alpha('#ffffff', 0.25)),
    ], order=-5, sortingLayer='Sky'),
    anim.idle.drift(30, 17 + 4 * i),
    anim.idle.bob(6, 9 + 2 * i),
  ])
  for i in std.range(0, 2)
]);

local scene = t.track('Christmas2', 'City_Christmas2', pieces, look, 'cars/christmas2/tune',
                      startScenery=[range(0), drifts(-90, 0, 2)],
                      finishScenery=[range(2), drifts(-10, 200, 4)]);
scene { objects+: [snowfall, aurora] }
