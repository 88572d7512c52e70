// All that lies behind the runway: the sea, the far hills, boats, and the strip of islands.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local land = import 'land.libsonnet';
local islands = import 'islands.libsonnet';

local camera = '/Main Camera';
local horizon = { y: -1.5, z: 68 };
local hangars = ['@planes/hangars/arch', '@planes/hangars/barn'];  // the airfield's, for an island that names none

// A stretch of open water, 100 wide. Its waves lie at many depths, which makes the flat sea read as a floor.
local stretch(name, seed, vessels) =
  local random = kit.random(seed);
  local glint(i) =
    local z = 4 + 2.2 * i;
    land.nature.object('glint', [random.range(i, -50, 50), -8.5 + z * 0.085, z], 2, 'Far', scale=1.1 + z / 26, components=anim.idle.drift(0.7, 5));
  kit.object(name, children=[
    land.nature.object('farHills', [random.range(50, -15, 15), horizon.y - 0.2, horizon.z + 1], 0, 'Far', flipX=seed > 1, scale=random.range(51, 6, 8)),
    kit.times(28, glint),
    vessels,
  ]);
local afloat(id, x, z, size, parts={}) =
  land.landmarks.rig(id, { [id]: { components: [anim.idle.sway(3, 2.6), anim.idle.bob(0.1, 2.1)] } } + parts, [x, -8.5 + z * 0.085, z], 0, 'Middle_1') { scale: size };
local stretches = [
  stretch('Regatta', 1, [afloat('sailboat', -30, 24, 2.2), afloat('sailboat', -22, 29, 1.7), afloat('tug', 25, 20, 2)]),
  stretch('Whales', 2, [afloat('whale', -20, 22, 2.3, { spout: { components: anim.idle.breathe(0.3, 1.3) } }), afloat('sailboat', 30, 26, 2)]),
];

kit.object('Ground', children=[
  kit.object('Originals', active=false, children=[stretches, [[each.island, each.subIsland] for each in islands]]),
  kit.object('Sea', position=[0, horizon.y - 35, horizon.z], components=[
    render.box([300, 70], material=render.fourGradient('#2a9fdd', '#2fa8e2', '#45bdee', '#8fdcf5'), order=1, sortingLayer='Far'),
    { type: 'Kivo.Planes.Blocks.FollowCamera', CameraTransform: camera },
  ]),
  kit.object('OpenWater', {
    type: 'Kivo.Planes.Blocks.BlockManager',
    mCamera: camera,
    mContainer: '.',
    mBlockWidth: 100,
    _prefabs: ['Originals/' + each.name for each in stretches],
  }),
  kit.object('Islands', {
    type: 'Kivo.Planes.Blocks.BlockManagerNew',
    _camera: camera,
    _blockContainer: '.',
    _prefabs: std.mapWithIndex(function(i, each) {
      island: 'Originals/' + each.island.name,
      subIsland: 'Originals/' + each.subIsland.name,
      hangar: std.get(each, 'hangar', kit.cycle(hangars, i)),
      islandType: std.get(each, 'only'),
    }, islands),
  }),
])
