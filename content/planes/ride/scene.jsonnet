// The flight: out of the hangar, along the runway, up through the clouds to space, and down to another hangar.
//
// Heights: the wheels roll at -3.6 on the runway, and at -4.8 once it has sunk after the take-off, which lowers the
// plane's lower bound by as much; its upper bound is 104. The camera keeps 10 in front of the plane and never goes
// below -1, so the runway stays in view.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local photo = import 'lib/photo.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local space = import 'planes/world/air/space.libsonnet';
local world = import 'planes/world/world.libsonnet';
local music = import 'music.libsonnet';

local lowestCamera = -1, highestCamera = 106;
local top = 104;  // the plane's upper bound, where space is deepest

// From the ground to space, top and bottom of the sky at each height. An island's manifest may give its own `sky`:
// the top and the bottom of it at the ground and a little higher, which space takes over from.
local skyOf(low) = {
  top: [[0, low.top[0]], [0.3, low.top[1]], [0.55, '#5b7fdc'], [0.75, '#5a4fb0'], [0.9, '#3a2e5c']],
  bottom: [[0, low.bottom[0]], [0.3, low.bottom[1]], [0.55, '#8cb8f2'], [0.75, '#7a6cc8'], [0.9, '#4b3d7a']],
};
local daySky = skyOf({ top: ['#4db8f5', '#4aa8f0'], bottom: ['#d4f3ff', '#a9e2fb'] });
local skyTop = daySky.top, skyBottom = daySky.bottom;
local islandSkies = [
  { islandType: island.type } + skyOf(island.sky)
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'planes' && std.objectHas(island, 'sky')
];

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
    { type: 'Kivo.Planes.PlaneSkyView', mSkyImage: '.', mTopGradient: skyTop, mBottomGradient: skyBottom, _islandSkies: islandSkies },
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

// The photo's backdrop, a day or a night sky by chance: two colours (the first child is the lower one) under turning
// rays, and around the frame what each sky holds, which fades in and out with it. Like the plain backdrop, it holds
// every finger that lands on it, so that nothing under the photo answers one.
local sky(name, things) = ui.box(name, ui.fill(), [
  ui.picture(tappable=true),
  anim.animator({ Idle: anim.once(1.2, anim.scale('Rays', [0, 0, 0.6, 1])) }),
], [
  ui.box('Lower', ui.band(330, 'bottom'), [ui.picture()]),
  ui.image('Rays', ui.at([0, 0], 2300), 'rays', kit.alpha(kit.palette.white, 0.3), [anim.idle.spin(-40)]),
  [ui.image(thing[0], ui.at(thing[1], thing[2]), 'common/sky#' + thing[3], thing[4], thing[5]) for thing in things],
], active=false);
local drifting(seconds) = anim.player(seconds, anim.move('.', x=anim.wave(14)));
local twinkling(seconds) = anim.player(seconds, anim.pulse('.', 0.25));
local skyThings = {
  DaySky: [
    ['SunRays', [640, 330], 400, 'sun_rays', null, anim.idle.spin(30)],
    ['Sun', [640, 330], 240, 'sun', null, anim.player(4, anim.pulse('.'))],
    ['SunFace', [640, 316], 171, 'sun_face', null, anim.player(6, anim.sway('.', 5))],
    ['Puffy', [-660, 250], 300, 'cloud_puffy', null, drifting(7)],
    ['Long', [700, -40], 300, 'cloud_long', null, drifting(9)],
    ['Small', [-620, -170], 200, 'cloud_small', null, drifting(6)],
    ['Bird', [-560, 430], 90, 'bird', null, anim.player(0.9, anim.scale('.', y=[1, 0.6, 1]))],
    ['Bird2', [-460, 390], 60, 'bird', null, anim.player(0.8, anim.scale('.', y=[1, 0.6, 1]))],
  ],
  NightSky: [
    ['Moon', [640, 330], 220, 'moon', '#ffdf6b', anim.player(5, anim.bob('.', 8))],
    ['Wisp', [-650, 120], 280, 'cloud_wisp', '#8a7cc8', drifting(9)],
  ] + std.mapWithIndex(
    function(i, star) ['Star' + i, star[0], star[1], 'twinkle', '#fff6dc', twinkling(1.6 + 0.3 * i)],
    [[[-700, 390], 70], [[-560, 230], 44], [[-690, -90], 56], [[600, 60], 50], [[730, -170], 66], [[-590, -310], 40]],
  ),
};
local skies = [sky(name, skyThings[name]) for name in ['DaySky', 'NightSky']];

// A station's buttons, shown by the station the plane is at: in at the right, out at the top right. Neither is on the
// bottom edge, where wrists rest.
local hud = ui.canvas('Hud', [
  ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange', kit.bind('/Flight', 'GoVehicleSelectionScene'), 'back', ui.backKey),
  ui.iconButton('StationEnter', ui.corner('right', 200), 'play', 'green', components=anim.idle.pulse(0.08, 1.1), active=false),
  ui.iconButton('StationExit', ui.corner('topRight'), 'exit', 'blue', active=false),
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
      _backgroundDayArray: ['DaySky/' + thing[0] for thing in skyThings.DaySky],
      _backgroundNightArray: ['NightSky/' + thing[0] for thing in skyThings.NightSky],
      _bgDayColor1: '#4db8f5',
      _bgDayColor2: '#d4f3ff',
      _bgNightColor1: '#3a2e5c',
      _bgNightColor2: '#8a5cd6',
    } + photo.fields,
    photo.facade,
  ], background=[photo.backlayer(), skies]),
  // The flash that hides the cut into a station's game and out of it.
  photo.canvas([
    { type: 'Kivo.Planes.Common.Photograph', _backlayer: 'Backlayer', _bgStartColor: '#ffffff' } + photo.fields,
  ], name='StationFlash', order=21),
  sound.soundsPlayer,
  sound.islandMusicPlayer({ [island.type]: music.address(island) for island in music.islands }) + { components+: [{ type: 'Planes.Audio.CosmicMusicController', _clips: ['planes/space_tune'], _cosmosHeight: 60 }] },
])
