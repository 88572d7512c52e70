// What all the sky's spawners have in common.
local kit = import 'lib/kit.libsonnet';

{
  camera: '/Main Camera',
  planeDepth: 12,  // from the camera

  // An object that keeps its originals switched off, and its copies as children. It works while the camera is between
  // the two `heights`.
  spawner(name, type, heights, fields, originals, position=null):: kit.object(name, position=position, components={
    type: 'Kivo.Planes.' + type,
    _camera: $.camera,
    _spawnContainer: '.',
    cameraYMin: heights[0],
    cameraYMax: heights[1],
    cameraZDepth: $.planeDepth,
    _prefabs: ['Originals/' + each.name for each in originals],
  } + fields, children=kit.object('Originals', children=originals, active=false)),

  // Scenery that drifts by at a depth. It has to leave only well beyond the widest view of that depth.
  passers(name, heights, z, speeds, interval, originals)::
    local depth = $.planeDepth + z;
    $.spawner(name, 'Environment.Spawning.SideSpawner', heights, {
      _onBackground: true,
      rightDirection: false,
      _spawnZPosition: z,
      _depthOffset: z,
      _shouldLimitYSpawnPosition: true,
      _minYSpawnPosition: std.max(heights[0], 6) + z / 4,
      _maxYSpawnPosition: heights[1] + z / 4,
      _backgroundObjectMinSpeed: speeds[0],
      _backgroundObjectMaxSpeed: speeds[1],
      _minSpawnRadius: 20,
      _awayDistance: 1.7 * depth + 25,
      spawnInterval: interval,
    }, [kit.extend(each, { type: 'Kivo.Planes.Environment.Spawning.SideSpawnedObject' }) for each in originals]),
}
