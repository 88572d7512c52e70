// The flight: out of the hangar, along the runway, up through the clouds to space, and down to another hangar.
//
// Heights: the wheels roll at -3.6 on the runway, and at -4.8 once it has sunk after the take-off, which lowers the
// plane's lower bound by as much; its upper bound is 104. The camera keeps 10 in front of the plane and never goes
// below -1, so the runway stays in view.
local analytics = import 'lib/analytics.libsonnet';
local kit = import 'lib/kit.libsonnet';
local photo = import 'lib/photo.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local space = import 'planes/world/air/space.libsonnet';
local world = import 'planes/world/world.libsonnet';

local lowestCamera = -1, highestCamera = 106;
local top = 104;  // the plane's upper bound, where space is deepest

// From the ground to space, top and bottom of the sky at each height.
local skyTop = [[0, '#4db8f5'], [0.3, '#4aa8f0'], [0.55, '#5b7fdc'], [0.75, '#5a4fb0'], [0.9, '#3a2e5c']];
local skyBottom = [[0, '#d4f3ff'], [0.3, '#a9e2fb'], [0.55, '#8cb8f2'], [0.75, '#7a6cc8'], [0.9, '#4b3d7a']];

local camera = render.perspectiveCamera(54, [0, 0, -10], kit.palette.sky, [
  render.follow(null, 10, [0, 0, 0], [0.5, 0.46]) + {
    softZone: [0.9, 0.9],
    confiner: '/CameraBounds',
    confinerArea: [-100000, lowestCamera, 200000, highestCamera - lowestCamera],
  },
  {
    type: 'Kivo.Planes.PlaneCamera',
    mMinPosition: [0, lowestCamera, -10],
    mMaxPosition: [0, top, -10],
    _virtualCamera: '.',
    _cameraBounds: '/CameraBounds',
  },
  sound.listener,
], [
  kit.object('Sky', position=[0, 0, 200], components=[
    render.box([700, 300], material=render.gradient(skyBottom[0][1], skyTop[0][1]), sortingLayer='Sky', order=-10),
    { type: 'Kivo.Planes.PlaneSkyView', mSkyImage: '.', mTopGradient: skyTop, mBottomGradient: skyBottom },
  ]),
  // Behind everything, so that whatever is in the sky is picked before it.
  space.cameraChildren,
  kit.object('SteeringArea', tag='FarRaycastPlane', layer='Fingers', position=[0, 0, 45], components=physics.box([160, 70], trigger=true)),
]);

// The only way to finish: low over the runway, wherever the camera is. Its top is 3 above the plane's lower bound in
// flight (a plane's wheels are 1.9 below it), which the take-off climbs well past.
local road = kit.object('Road', tag='Road', layer='Sensor', components=[
  physics.boxAround([-150, -9, 300, 9.1], trigger=true),
  { type: 'Kivo.Planes.Blocks.FollowCamera', CameraTransform: '/Main Camera' },
]);

local skies = [
  ui.box(name, ui.fill(), [ui.picture()], [ui.box('Lower', ui.band(330, 'bottom'), [ui.picture()])], active=false)
  for name in ['DaySky', 'NightSky']
];

local hud = ui.canvas('Hud', [
  ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange', kit.bind('/Flight', 'GoVehicleSelectionScene'), 'back'),
], analytics.buttons(home='Home'));

kit.scene(address='Planes', objects=[
  camera,
  kit.object('CameraBounds'),
  kit.object('Flight', [
    { type: 'Kivo.Planes.PlaneGameSession', _hangarManager: '.', _freeStickers: (import 'lib/plane.libsonnet').freeStickers },
    { type: 'Kivo.Planes.HangarManager' },
    { type: 'Kivo.Planes.Blocks.PlaneGarageController' },
  ]),
  kit.object('Runway', { type: 'Kivo.Planes.Runway.RunwayManager', _runwayPrefab: '@planes/ride/runway_tile' }),
  road,
  world,
  kit.object('TouchTargets', { type: 'TouchTargetDispatcher' }),
  hud,
  photo.canvas([
    {
      type: 'Kivo.Planes.PlanesPhotograph',
      _backgroundDay: 'DaySky',
      _backgroundNight: 'NightSky',
      _bgDayColor1: '#4db8f5',
      _bgDayColor2: '#d4f3ff',
      _bgNightColor1: '#3a2e5c',
      _bgNightColor2: '#8a5cd6',
    } + photo.fields,
    photo.facade,
  ], background=[photo.backlayer(), skies]),
  sound.soundsPlayer,
  sound.islandMusicPlayer({ ['Plane' + each[0]]: 'planes/ride/music_' + each[1] for each in [['Standart', 'standart'], ['Helicopter', 'helicopter']] }) + { components+: [{ type: 'Planes.Audio.CosmicMusicController', _clips: ['planes/space_tune'], _cosmosHeight: 60 }] },
])
