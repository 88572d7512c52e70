// The strip of islands under the flight, each with its sub-island and hangar. The open water is the scenery's.
local kit = import 'lib/kit.libsonnet';
local islands = import 'islands.libsonnet';

local camera = '/Main Camera';
local hangars = ['@planes/hangars/arch', '@planes/hangars/barn'];  // the airfield's, for an island that names none

kit.object('Ground', children=[
  kit.object('Originals', active=false, children=[[[each.island, each.subIsland] for each in islands]]),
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
