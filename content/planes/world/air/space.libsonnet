// Up where the sky turns violet: stars that come out with height, far planets drifting by, one constellation at a
// time, and rocks and stars that fall when the plane comes near.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');
local idle = anim.idle;

// A child of the camera: it slides down into view as the camera rises, and drifts against the plane's way.
local starField = kit.object('StarField', {
  type: 'Kivo.Planes.Environment.StarsParticlesController',
  planeCamera: '/Main Camera',
  particle: 'Stars',
  yToStartMove: 0.35,
  hidePosition: [0, 70, 120],
  showPosition: [0, 0, 120],
  starsHorizontalSpeed: 0.4,
}, particles.system('Stars', particles.stream(26) + {
  prewarm: true,
  sprites: particles.pictures(['sparkle', 'plainStar', 'dot']),
  shape: 'Box',
  boxSize: [330, 150],
  startLifetime: [5, 9],
  startSpeed: 0,
  startSize: [0.6, 1.6],
  startColor: particles.oneOf(['#fff6dc', '#ffe98a', '#d4c8ff']),
  sizeOverLife: [[0, 0], [0.2, 1], [0.5, 0.6], [0.8, 1], [1, 0]],
  sortingLayer: 'Far',
  sortingOrder: -5,
}));

// A constellation: its stars, joined by faint lines, as [x, y] in units at its great depth. Its joins run on from one
// to the next, so that a soft glow drawn along them in their order comes up slowly behind the lines as it appears.
local constellation(name, points, joins) = kit.object(name, [
  { type: 'Kivo.Planes.ConstellationSpawnedObject' },
  { type: 'Kivo.Planes.ConstellarFade' },
  idle.breathe(0.02, 6),
], [
  kit.object('Glow', render.line([points[joins[0][0]] + [0.5]] + [points[join[1]] + [0.5] for join in joins], 1.2, kit.alpha('#fff6dc', 0), -4, 'Far')),
  [art.object('constellationStar', points[i], -2, 'Far', name='Star' + i, scale=3, components=idle.pulse(0.25, 1.5 + 0.3 * i)) for i in std.range(0, std.length(points) - 1)],
  [
    local a = points[join[0]], b = points[join[1]], way = kit.sub(b, a);
    art.object('constellationLine', kit.mul(kit.add(a, b), 0.5), -3, 'Far', rotation=kit.angle(way), scale=[kit.length(way), 3, 1])
    for join in joins
  ],
]);
local constellations = kit.object('Constellations', position=[0, 0, 90], components={
  type: 'Kivo.Planes.ConstellarSpawner',
  _camera: spawning.camera,
  _spawnContainer: '.',
  _awayDistance: 520,  // beyond where they come in: a view and a half to the side at their depth
  spawnInterval: 4,
  cameraYMin: 58,
  cameraYMax: 120,
  cameraZDepth: 100,
  _prefabs: ['Originals/' + name for name in ['Dipper', 'Kitty', 'Fish', 'Heart']],
}, children=kit.object('Originals', active=false, children=[
  constellation('Dipper', [[-30, 10], [-14, 14], [0, 8], [12, 0], [14, -16], [34, -18], [36, 0]], [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 3]]),
  constellation('Kitty', [[-20, 20], [-14, 6], [0, 10], [14, 6], [20, 20], [16, -10], [0, -18], [-16, -10]], [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 0]]),
  constellation('Fish', [[-30, 0], [-10, 14], [14, 10], [26, 0], [14, -10], [-10, -14], [-36, 12], [-36, -12]], [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 0], [0, 6], [6, 7], [7, 0]]),
  constellation('Heart', [[0, -24], [-22, 0], [-20, 18], [-8, 22], [0, 12], [8, 22], [20, 18], [22, 0]], [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 0]]),
]));

local farPlanet(id, size) = kit.object(id, children=art.object(id, order=2, sortingLayer='Far', scale=size, components=idle.sway(if size > 9 then 6 else -4, 9)));

// A field of rocks; near it one breaks loose and tumbles across the view.
local asteroidField = kit.object('AsteroidField', layer='Sensor', components=[
  physics.circle(4, trigger=true),
  { type: 'Kivo.Planes.Asteroids.AsteroidSpawner', _asteroid: 'Falling', _updateDelay: 4 },
  { type: 'Kivo.Planes.Asteroids.AsteroidsController', _asteroids: ['Rock' + i for i in std.range(0, 4)] },
], children=[
  [art.object('asteroid', kit.polar(72 * i + 10, 1.4 + 0.5 * (i % 2)), i, 'FlyingObjects', name='Rock' + i, components=[
    physics.body(1, { gravityScale: 0, angularDrag: 0.2, linearDrag: 5 }),
    physics.circle(0.5),
  ]) for i in std.range(0, 4)],
  art.object('asteroid', name='Falling', order=10, sortingLayer='FlyingObjects', scale=1.3, components=[
    render.trail(0.9, 0.6, '#d4c8ff', 9, 'FlyingObjects'),
    sound.source(),
    sound.sound(clips=['whoosh_long']),
    {
      type: 'Kivo.Planes.Asteroids.FallingAsteroid',
      _duration: 2.4,
      _sound: '.',
      _trail: '.',
      _startOffset: [16, 10, 0],
      _endOffset: [-16, -10, 0],
      _positionShakePower: [0.3, 0.3, 0],
    },
  ]) + { active: false },
]);

// Bumped, it falls away to the lower corner behind the plane and bursts there.
local fallingStar = kit.object('FallingStar', [
  physics.circle(1.1, trigger=true),
  sound.source(),
  sound.sound('falling_star'),
  { type: 'Kivo.Planes.Environment.FallingStar', _tail: 'Tail', _star: 'Star', _trail: 'Star', _explosionParticles: 'Burst', _fallDuration: 1.6 },
  { type: 'Kivo.Planes.ObjectAndHeroReaction.PlayingHeroAnimationByTrigger', _heroAnimationReaction: { _heroAnimation: 'Happy' } },
], [
  art.object('twinkle', name='Glow', order=0, sortingLayer='FlyingObjects', scale=3, components=idle.pulse(0.2, 0.8)),
  kit.object('Tail', position=[-1, 0]),
  art.object('fallingStar', name='Star', order=2, sortingLayer='FlyingObjects', scale=1.4, components=render.trail(0.6, 0.5, '#ffe98a', 1, 'FlyingObjects')),
  particles.stars('Burst', { sortingLayer: 'FlyingObjects', sortingOrder: 30 }),
]);

{
  cameraChildren: [starField],
  objects: [
    constellations,
    spawning.passers('FarPlanets', [52, 120], 70, [0.2, 0.5], 3, [
      farPlanet('ringedPlanetFar', 11), farPlanet('farComet', 8), farPlanet('redPlanetFar', 8), farPlanet('farGalaxy', 11), farPlanet('farMoonlet', 7),
    ]),
  ],
  things: [asteroidField, fallingStar],
}
