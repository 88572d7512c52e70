// The daytime sky's scenery: the sun, or an island's own light, which keeps to the view's upper corner and sets on the
// way to space, and clouds at three depths and in front. The travellers in the distance are the scenery's.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';
local art = kit.sheet(import 'planes/world/air/air.sheet');

local shapes = ['heap', 'tuft', 'tower', 'raft'];

// An island may hang its own light at the sun's place: its manifest's `sun`, drawn at the depth of the sky.
local ownSuns = [island for island in std.objectValues(import 'gathered/islands.libsonnet') if island.game == 'planes' && std.objectHas(island, 'sun')];

// `spacing` is what decides how thick they lie, at any speed; `count` only has to be enough for it.
local cloudLayers = [
  { name: 'FarClouds', z: 46, heights: [14, 52], layer: 'Far', order: 4, color: '#eef8ff', alpha: 0.7, scale: [2.2, 3.4], spacing: 26, count: 20 },
  { name: 'MiddleClouds', z: 20, heights: [11, 54], layer: 'Middle_1', order: 10, color: '#f8fcff', alpha: 0.9, scale: [1.4, 2.1], spacing: 18, count: 24 },
  { name: 'NearClouds', z: 6, heights: [8, 56], layer: 'Middle_1', order: 20, color: '#ffffff', alpha: 1, scale: [1, 1.4], spacing: 13, count: 32 },
  { name: 'FrontClouds', z: -2, heights: [10, 50], layer: 'ForegroundObjects', order: 0, color: '#ffffff', alpha: 0.75, scale: [0.8, 1.1], spacing: 45, count: 3, front: true },
];

local clouds(look) =
  local cloud(i) = art.object(kit.cycle(shapes, i), name='Cloud' + i, components={
    type: 'Kivo.Planes.Environment.Spawning.CloudSpawnedObject',
    cloudType: if 'front' in look then 'Front' else kit.cycle(['Big', 'Small', 'Small'], i),
    spriteRenderer: '.',
  });
  local middle = (look.scale[0] + look.scale[1]) / 2;
  kit.object(look.name, children=kit.times(look.count, cloud), components={
    type: 'Kivo.Planes.Environment.Spawning.CloudSpawner',
    _camera: spawning.camera,
    cameraZDepth: 24,
    cameraYMin: look.heights[0],
    cameraYMax: look.heights[1],
    spawnInterval: 0.15,
    _awayDistance: 1.5 * look.z + 66,
    _minSpawnRadius: look.spacing,
    _minCloudSpeed: 0.3,
    _maxCloudSpeed: 0.7,
    _clouds: kit.times(look.count, function(i) 'Cloud' + i),
    zPosition: [look.z],
    sortingOrders: [{ sortingLayerName: look.layer, sortingOrder: look.order }],
    cloudColors: [look.color],
    transparencies: [look.alpha],
    _smallCloudMinScale: [look.scale[0]],
    _smallCloudMaxScale: [middle],
    _bigCloudMinScale: [middle],
    _bigCloudMaxScale: [look.scale[1]],
    _frontCloudMinScale: look.scale[0],
    _frontCloudMaxScale: look.scale[1],
    _frontCloudMinYOffset: -4,
    _frontCloudMaxYOffset: 3,
  });

// Spawned clouds come from beyond the edges, so the sky over the first hangar has some of its own.
local firstClouds(look) =
  local random = kit.random(look.z), columns = 3, rows = std.ceil((look.heights[1] - look.heights[0]) / look.spacing);
  kit.times(columns * rows, function(i)
    local row = std.floor(i / columns), column = i - row * columns - 1;
    local x = (column * 1.2 + random.range(i, -0.4, 0.4)) * look.spacing, y = look.heights[0] + (row + random.range(i + 50, -0.15, 0.3)) * look.spacing;
    art.object(kit.cycle(shapes, i), [x, y, look.z], look.order, look.layer, kit.alpha(look.color, look.alpha), scale=look.scale[0], components=anim.idle.drift(1.5, 24)));

[
  kit.object('Sun', [
    { type: 'Kivo.Planes.Blocks.SkySun', _camera: spawning.camera },
    { type: 'Kivo.Planes.IslandScenery', _sceneries: [{ scenery: 'Airfield' }] + [{ scenery: island.type, islandType: island.type } for island in ownSuns] },
  ], [
    kit.object('Airfield', active=false, children=art.rig('sun', {
      sun: { scale: 7 },
      rays: { components: anim.idle.spin(40) },
      sunFace: { components: anim.idle.sway(5, 6) },
    }, [0, 0, 0], 5, 'Sky')),
    [kit.object(island.type, active=false, children=island.sun) for island in ownSuns],
  ]),
  kit.object('Clouds', children=[
    std.map(clouds, cloudLayers),
    kit.object('FirstClouds', children=[firstClouds(look) for look in cloudLayers if !('front' in look)]),
  ]),
]
