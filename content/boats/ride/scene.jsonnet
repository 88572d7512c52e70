// The ride. Its ports and islands come from the pack of the boat's island once it has loaded.
local cargo = import 'boats/cargo/cargo.libsonnet';
local sea = import 'boats/sea/sea.libsonnet';
local hint = import 'hint.libsonnet';
local layout = import 'layout.libsonnet';
local analytics = import 'lib/analytics.libsonnet';
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local photo = import 'lib/photo.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';

local ports = (import 'ports.libsonnet').all;

local wholeRoute(bottom, top) = [layout.left, bottom, layout.right - layout.left, top - bottom];

local camera = render.camera(7, [0, -1.3, -10], kit.palette.sky, [
  {
    type: 'Game.Reusable.LinkPos.LinkPositionCamera',
    xLimitMinMax: [0, layout.routeLength],
    yLimitMinMax: [-6.5, 10],
    yOffset: -0.8,
    // Steeper once the boat is well out of the water, so that its sail stays in view.
    yCurve: [[0, 0, 1, 1], [0.4, 0.4, 1, 1.5], [0.7, 0.95, 1, 0.2], [1, 1, 0.2, 0.2]],
  },
  sea.cameraComponents,
], sea.cameraChildren);

local hud = ui.canvas('Hud', [
  hint,
  // The controller makes it tappable after a second.
  local home = ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange', kit.bind('/Ride', 'GoVehicleSelectionScene'), 'back', ui.backKey);
  home { components: [if each.type == 'UiImage' then each { tappable: false } else each for each in home.components] },
  ui.box('Spray', ui.corner('topRight'), [ui.picture('button_blue', tappable=true), ui.button(kit.bind('/Ride', 'TapBoat'), 'squirt')],
         ui.image('Icon', ui.fill([34, 37, 34, 31]), 'boats/ride/props#icon_horn')),
  cargo.islandButtons,
], analytics.buttons(home='Home'));

kit.scene(address='Boats', objects=[
  camera,
  sea.objects,
  kit.object('Ride', [
    {
      type: 'BoatsManager',
      _portDatas: [{ IslandType: port.island, portPrefab: port.name } for port in ports],
      _finishPortDistance: layout.routeLength,
    },
    {
      type: 'BoatSceneController',
      bouyContainer: '/Loose',
      topCollider: '/Ceiling',
      _homeBtn: '/Hud/Home',
      _freeStickers: kit.times(std.length(garage.earnedStickers), function(i) '@boats/ride/sticker_' + i),
    },
    { type: 'GameProgress' },
    // For a developer's console: nothing a child can reach calls it.
    { type: 'Game.Games.Boats.DebugConsoleExtensions' },
  ]),
  kit.object('Islands', [
    { type: 'Game.Games.Boats.Water.IslandsPositionsAndSizes' },
    {
      type: 'Game.Games.Boats.Water.IslandsGeneration',
      _prefabsLists: [{ portName: port.name, prefabName: cargo.islandList(port.folder) } for port in ports],
      _horizont: '/Horizon',
      _openButton: '/Hud/OpenIsland',
      _closeButton: '/Hud/CloseIsland',
      _sprayButton: '/Hud/Spray',
      _waterObjectsGenerator: '/Flotsam',
    },
  ]),
  kit.object('Flotsam', {
    type: 'Game.Reusable.RandomGenerationOffIslands',
    _distance: 880,
    _intervalMinMax: [55, 95],
    _generablObjects: [{
      prefab: ['@boats/cargo/' + thing for thing in ['duck', 'ball', 'lifebuoy', 'apple']],
      maxCountOnTrack: 10,
      isRandomUnique: true,
      _canGenerateOnTrack: [{ name: port.name, state: true } for port in ports],
    }],
  }, position=[45, 0]),
  kit.object('Loose'),
  sea.bird,
  kit.object('Ceiling', physics.boxAround(wholeRoute(layout.ceiling, layout.ceiling + 4), fields={ friction: 0 }), position=[0, 0, 9]),
  kit.object('SeaTouch', position=[0, 0, 8], components=[
    physics.boxAround(wholeRoute(layout.bottom, 20), trigger=true),
    { type: 'Game.Games.Boats.BoatFloat', water: '/Frontwater', forceFactor: 44, maxVelocity: 15 },
  ]),
  cargo.touchSystem,
  kit.object('TouchTargets', { type: 'TouchTargetDispatcher' }),
  hud,
  photo.canvas([
    { type: 'Kivo.Boats.BoatsPhotograph', _backlayer: 'Backlayer', _bgStartColor: '#35b6e8', _bgEndColor: '#5fdcc8' } + photo.fields,
    photo.facade,
  ]),
  sound.soundsPlayer,
  sound.islandMusicPlayer({ [port.island]: (import 'ports.libsonnet').music(port) for port in ports }),
])
