// The stations of the sky, where the plane may stop for a game of its own: the flight offers one now and then, well
// apart from everything else, with a button to go in while the plane is near and one to come out.
local kit = import 'lib/kit.libsonnet';
local spawning = import 'planes/world/spawning.libsonnet';

local buttons = {
  enter: '/Hud/StationEnter',
  exit: '/Hud/StationExit',
  // A station's game is seen alone, under the sky's clouds: none of the flight's company or playthings.
  scenery: ['/Clouds/' + each for each in ['FarClouds', 'MiddleClouds', 'NearClouds', 'FirstClouds']],
  // The sun, which keeps to a corner of the flight's view, would shine in the middle of a station's game.
  onEnter: kit.setActive('/Sun', false),
  // The plane flies on from beside the station, steered at once, under the sun again.
  onExit: kit.bind('/Flight', 'ExitFromMiniGame') + kit.setActive('/Sun', true),
};

local originals = [
  (import 'bridge.libsonnet').station(buttons),
  (import 'rocket.libsonnet').station(buttons),
  (import 'workshop.libsonnet').station(buttons),
];

{
  objects: kit.object('SkyStations', {
    type: 'Kivo.Planes.Environment.Spawning.Spawner',
    _camera: spawning.camera,
    _spawnContainer: '.',
    _awayDistance: 80,
    spawnInterval: 14,
    cameraYMin: 14,
    cameraYMax: 40,
    cameraZDepth: 10,
    _minSpawnRadius: 8,
    _minSpawnY: 18,
    _prefabs: [{ type: 'SINGLE_HIT', item: 'Originals/' + each.name, triggerName: '' } for each in originals],
  }, kit.object('Originals', children=originals, active=false)),
}
