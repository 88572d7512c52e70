// The sky's star games: single stars to catch on the way, a constellation whose faint lines brighten with every star
// the plane flies through, and star shapes flown round in order, whose last star brings another shape. High up, a band
// of big twinkling stars comes down as the camera climbs.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local idle = anim.idle;

local layer = 'FlyingObjects';
local picture = 'common/ui#star';
local numerals = kit.sheet(import 'planes/world/air/numerals.sheet');

// Its number on a star's face, in digits side by side.
local number(n) =
  local digits = std.stringChars(std.toString(n)), count = std.length(digits), width = 0.4;
  kit.object('Number', position=[0, -0.05, -0.01], scale=if count > 1 then 1.0 else 1.3, children=[
    numerals.object('numeral' + digits[k], [(k - (count - 1) / 2) * width, 0], 11, layer, name='Digit%d' % k)
    for k in std.range(0, count - 1)
  ]);

// A star that pops where the plane flies through it.
local star(name, at, type, fields={}, size=1.6) = kit.object(name, position=at, components=[
  physics.circle(1.1, trigger=true),
  { type: type, star: 'Picture', particle: 'Pop' } + fields,
  sound.sound(clips=['star', 'star_2', 'star_3'], volume=0.8),
], children=[
  kit.object('Picture', kit.renderer(picture, order=10, sortingLayer=layer), scale=size),
  particles.stars('Pop', particles.driven + { sortingLayer: layer, sortingOrder: 20 }),
]);

local wayStar = star('WayStar', [0, 0], 'Kivo.Planes.StarOnRoad', { canMove: true }, 2);

// A constellation at the plane's depth. Its lines are faint until its stars are caught, and drawn in the stars' own
// golden shade, which shows on the day's light sky and on its clouds.
local lineColour = '#fdb92c';
local constellation(name, points, joins) = kit.object(name, [
  {
    type: 'Kivo.Planes.Minigames.Tricks.TrickController',
    _stars: ['Star%d' % i for i in std.range(0, std.length(points) - 1)],
    _constelationFadeController: '.',
    _shapeAnimator: '.',
    _finalParticles: ['Cheer'],
  },
  {
    type: 'Kivo.Planes.Minigames.Tricks.ConstelationFadeController',
    _lineRenderers: ['Lines/Line%d' % i for i in std.range(0, std.length(joins) - 1)],
    _startColor: kit.alpha(lineColour, 0.3),
    _tweenDuration: 0.5,
  },
  anim.animator({
    Idle: anim.loop(3, anim.breathe('Lines', 0.02)) + anim.to('Complete', 'Complete'),
    Complete: anim.once(1.4, [anim.scale('.', [[0, 1], [0.25, 1.2], [0.55, 0.92], [1, 1]]), anim.turn('.', [[0, 0], [0.3, 8], [0.7, -5], [1, 0]])])
              + anim.event(0.05, 'PlaySound') + anim.next('Idle'),
  }),
  sound.sound('ta_da', volume=0.9),
], [
  kit.object('Lines', position=[0, 0, 0.5], children=[
    kit.object('Line%d' % i, render.line([points[joins[i][0]] + [0], points[joins[i][1]] + [0]], 0.22, lineColour, order=2, sortingLayer=layer))
    for i in std.range(0, std.length(joins) - 1)
  ]),
  [star('Star%d' % i, points[i], 'Kivo.Planes.Minigames.Tricks.StarController', { _trickController: '..', canMove: false }, 1.15) for i in std.range(0, std.length(points) - 1)],
  particles.confetti('Cheer', particles.driven + { sortingLayer: layer, sortingOrder: 25 }) + { scale: 1.6 },
]);

// Drawn small enough to be seen whole in the flight's view, about ten units high, so that a kite looks like a kite.
local shrunk(points) = [[0.6 * point[0], 0.6 * point[1]] for point in points];
local constellations = [
  constellation('StarKite', shrunk([[-6, -4], [0, 6], [6, -4], [0, -9], [0, 0]]), [[0, 1], [1, 2], [2, 3], [3, 0], [1, 4], [4, 3]]),
  constellation('StarHouse', shrunk([[-5, -5], [5, -5], [5, 3], [0, 8], [-5, 3]]), [[0, 1], [1, 2], [2, 3], [3, 4], [4, 0], [4, 2]]),
  constellation('StarSnake', shrunk([[-9, 0], [-5, 4], [-1, 0], [3, -4], [7, 0], [10, 3]]), [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5]]),
];

// A shape of ten stars that show their numbers, each a little bigger than the one before, joined by a faint path in
// their order.
local shape(name, points) = kit.object(name, active=false, children=[
  kit.object('Path', render.line([point + [0.5] for point in points], 0.15, kit.alpha('#fff6dc', 0.35), order=1, sortingLayer=layer)),
] + [
  kit.object('Star%d' % (i + 1), position=points[i], components=[
    physics.circle(1.2, trigger=true),
    { type: 'Kivo.Planes.Shapes.StarIdentify', _starIndex: i + 1, _particles: 'Burst' },
    sound.sound(if i == std.length(points) - 1 then 'ta_da' else 'star', volume=0.8),
  ], children=kit.object('Picture', [kit.renderer(picture, order=10, sortingLayer=layer), idle.pulse(0.12, 0.9 + 0.05 * i), idle.sway(8, 2)],
                         number(i + 1), scale=1.2 + 0.08 * i))
  for i in std.range(0, std.length(points) - 1)
]);

local round(n, radius, turn=0) = [[radius * std.cos(2 * 3.14159265 * (i / n) + turn), radius * std.sin(2 * 3.14159265 * (i / n) + turn)] for i in std.range(0, n - 1)];
local starShapes = kit.object('StarShapes', [
  { type: 'Kivo.Planes.Shapes.RandomEnableChildren', _childObjects: ['Ring', 'Zigzag', 'Wave'], _lastStarIndex: 10 },
], [
  shape('Ring', round(10, 10, 1.57)),
  shape('Zigzag', [[-22 + 5 * i, if i % 2 == 0 then -4 else 4] for i in std.range(0, 9)]),
  shape('Wave', [[-22 + 5 * i, 6 * std.sin(i * 0.9)] for i in std.range(0, 9)]),
  particles.confetti('Burst', particles.driven + { sortingLayer: layer, sortingOrder: 25 }) + { scale: 1.8 },
]);

// Two tiles of big twinkling stars that take turns ahead of the camera, high up.
local band = kit.object('StarBand', position=[0, 0, 60], components={
  type: 'Kivo.Planes.Stars.StarsManager',
  _listStars: ['TileA', 'TileB'],
  _cameraMinY: 80,
  _hidePosY: 500,
  _showPosY: 100,
}, children=[
  particles.system(tile, particles.stream(6) + {
    sortingLayer: 'Far',
    shape: 'Box',
    boxSize: [500, 60],
    sprites: particles.pictures(['sparkle', 'plainStar']),
    startLifetime: [3, 5],
    startSpeed: 0,
    startSize: [1.5, 3.5],
    sizeOverLife: [[0, 0], [0.3, 1], [0.7, 1], [1, 0]],
    spin: [-30, 30],
  }) + { position: [if tile == 'TileA' then 0 else 500, 0] }
  for tile in ['TileA', 'TileB']
]);

{
  // For the spawners: single stars and constellations by day, shapes up in the violet.
  day: [wayStar] + constellations,
  space: [starShapes],
  objects: [band],
}
