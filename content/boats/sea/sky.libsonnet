// The sky over the route: its gradient, far islands, clouds, and the night's stars, figures, moon and fireflies, with
// the zones where morning turns to day and day to night.
local layout = import 'layout.libsonnet';
local looks = import 'looks.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local seaSheet = kit.sheet(import 'shell/menu/sea.sheet');
local art = kit.sheet(import 'art.sheet');
local palettes = looks.palettes;
local camera = '/Main Camera';
local follows(x=true, y=true) = { type: 'Game.Reusable.LinkPos.LinkPosition', target: camera, x: x, y: y };
// The share of the camera's way that a layer goes along with it: near 1, it seems far off.
local drifts(share) = { type: 'Game.Reusable.LinkPos.LinkPositionParallax', target: camera, xValue: share, y: false };

// Whether each island's port may have a weather on its way: the `weather` of its manifest.
local weatherOf(kind) = [
  { portName: island.port, state: std.member(island.weather, kind) }
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'boats'
];

// Each boat island's own sky through the day, from its manifest's `light`.
local portLights = [
  { portName: island.port, morning: island.light.Morning, day: island.light.Day, night: island.light.Night }
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'boats' && std.objectHas(island, 'light')
];

local gradient(colors) = render.fourGradient(colors.tocolorBot, colors.toColorMidBot, colors.toColorMidTop, colors.toColorTop);

// Islands so far off that they are only a tint, spread over what the camera sees in a ride.
local farIslands =
  local random = kit.random(5);
  kit.object('FarIslands', drifts(0.88), position=[0, layout.horizon], children=kit.times(9, function(i)
    local peak = random.chance(i, 0.4);
    kit.object('Far', [
      kit.renderer(if peak then 'boats/sea/art#far_peak' else 'boats/sea/art#far_isle', looks.orders.far, 'Far') { material: looks.farMaterial },
    ], position=[-20 + 17 * i + random.range(i + 9, -3, 3), -0.6], scale=[random.range(i + 20, 0.5, 0.85), random.range(i + 30, 0.35, 0.7)])));

// Crossed from the left, it brings `left`; from the right, `right`.
local dayZone(x, left, right) = kit.object(left + 'Zone', position=[x, 0, 9], components=[
  physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
  { type: 'Game.Games.Boats.SkyFadeBoatDetection', leftEnterCondition: left, rightEnterCondition: right },
]);

{
  objects: [
    kit.object('Sky', [
      render.box([64, 40], material=gradient(palettes.Morning), sortingLayer='Sky'),
      follows(y=false),
      { type: 'SkyFade', _skySprite: '.' },
    ], position=[0, 20]),
    farIslands,

    kit.object('Clouds', [
      drifts(0.55),
      {
        type: 'Game.Games.Boats.PoolingClouds',
        prefab: '@' + looks.cloud,
        count: 7,
        intervalMinMax: [8, 14],
        verticalOffsetMax: 1.1,
        randomScaling: [0.55, 1.05],
      },
    ], position=[0, 4.4]),
    kit.object('Stars', active=false, position=[0, 1.5], components=[
      drifts(0.96),
      {
        type: 'PoolingStars',
        prefabs: ['@' + looks.starField(seed) for seed in looks.starSeeds],
        _changeMaterial: looks.starsMaterial,
        _initColor: '#ffffff00',
        _toColor: '#ffffff00',
      },
      sound.sound('twinkle', volume=0.5, range=0),
    ]),
    kit.object('Constellations', [
      drifts(0.96),
      { type: 'ConstellationControl', _constellations: ['@' + looks.figure(name) for name in std.objectFields(looks.figures)], _interval: 15 },
    ], position=[0, 4.2]),
    // The moon rises this far ahead of the camera, which keeps it left of the sound button on the narrowest screen too.
    kit.object('Moon', [follows(y=false), { type: 'PoolingMoon', _moonPrefab: '@' + looks.moon, _interval: 5 }], active=false, position=[0, 3.6]),
    kit.object('FireFlies', [follows(y=false), { type: 'PoolingFireFlies', _fireFliesPrefab: '@' + looks.fireflies, _interval: 2 }], active=false, position=[0, 0.2]),

    kit.object('DayNight', {
      type: 'DayNightController',
      _morningSkyColors: palettes.Morning,
      _daySkyColors: palettes.Day,
      _nightSkyColors: palettes.Night,
      _portLights: portLights,
      _transitionTime: 4,
      _farIslandMaterial: looks.farMaterial,
      _clouds: '/Clouds',
      _stars: '/Stars',
      _fireFlies: '/FireFlies',
      _constellations: '/Constellations',
      _moon: '/Moon',
    }),
    dayZone(layout.dayFrom, 'Day', 'Morning'),
    dayZone(layout.nightFrom, 'Night', 'Day'),

    kit.object('Weather', {
      type: 'WeatherGenerator',
      _weatherObjects: [
        {
          weatherPrefab: '@' + looks.weather('rain'),
          minMaxPositionX: [layout.dayFrom + 40, layout.nightFrom - 60],
          _canGenerateOnPort: weatherOf('rain'),
        },
        {
          weatherPrefab: '@' + looks.weather('snow'),
          minMaxPositionX: [layout.dayFrom + 30, layout.nightFrom - 50],
          _canGenerateOnPort: weatherOf('snow'),
        },
        {
          weatherPrefab: '@' + looks.weather('rainbow'),
          minMaxPositionX: [layout.dayFrom + 20, layout.nightFrom - 40],
          _canGenerateOnPort: weatherOf('rainbow'),
        },
      ],
    }),
  ],
}
