// The track kit: a piece of road is a short list of features, and an island's track is its pieces, its looks and its
// start and finish. Every piece is `length` long and level at both ends, so that any two of them join.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local photo = import 'lib/photo.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local touch = import 'lib/touch.libsonnet';
local water = import 'lib/water.libsonnet';
local art = kit.sheet(import 'cars/track/kit.sheet');

local length = 200;  // of a piece, in units; eight of them and the finish make a road of about 2000
local piecesOnRoad = 8;
local bottom = -40;  // of the ground, below any view
local near = -4, middle = 30, far = 140;  // the z of the scenery's layers; the road is at 0

local by(list, field) = std.sort(list, function(each) each[field]);

// What a piece's road is made of. Each gives its own points of the road line, in order along x.
local features = {
  // A rise of `height` over `width`.
  hill(x, width, height):: { points: [[x - width / 2, 0], [x - width / 4, height * 0.55], [x, height], [x + width / 4, height * 0.55], [x + width / 2, 0]] },
  // A ramp that ends in a drop, so that a car at speed flies.
  jump(x, height):: { points: [[x - 16, 0], [x - 6, height * 0.45], [x, height], [x + 1.5, height - 0.4], [x + 20, 0.2], [x + 30, 0]] },
  // A hollow that water or mud fills to just below the road. Each wall bends round over its upper four fifths and
  // tightly only at the bottom, so that a car rolls out over a lip that turns gently: a kerb-like wall, steep just
  // below the rim, threw a fast car three or four times its height.
  dip(x, width, depth)::
    local rim = width / 2 + 4, lip = 0.8, n = 10;
    local sink(t) = if t <= lip then t * t / lip else 1 - (1 - t) * (1 - t) / (1 - lip);  // 0 at the rim, 1 at the bottom
    { points: [[x - rim * (1 - i / n), -depth * sink(i / n)] for i in std.range(0, n)] + [[x + rim * (1 - i / n), -depth * sink(i / n)] for i in std.reverse(std.range(0, n - 1))] },
  // Gentle waves, to bounce over.
  bumps(x, width, height, n=3):: { points: [[x + width * (i + 0.5) / n, if i % 2 == 0 then height else 0] for i in std.range(0, n - 1)] + [[x + width, 0]] },
  // A hill of `height` (a hollow, when it is negative) that a car at speed holds to. Its slope bends in parabolas:
  // tightly where the road is hollow, and where it is round no tighter than a radius of `round`, over which gravity
  // still holds a car going 38 units a second. Its width follows from its height (98 for 2, 139 for 4); its feet are
  // left to the road around it, so that it may begin where another feature ends.
  rise(x, height, round=400, hollow=200)::
    local a = std.abs(height);
    local feet = if height < 0 then round else hollow;
    local top = if height < 0 then hollow else round;
    local slope = std.sqrt(2 * a / (feet + top)), half = slope * (feet + top);
    local y(u) = if u <= slope * feet then u * u / (2 * feet) else a - (half - u) * (half - u) / (2 * top);  // u from a foot
    local n = std.ceil(half / 4);
    { points: [[x - half + half * i / n, std.sign(height) * y(half - std.abs(half * i / n - half))] for i in std.range(1, 2 * n - 1)] },
  // Points every 20 units that keep a stretch level, for the set pieces that stand on it.
  level(from, to):: { points: [[from + 20 * i, 0] for i in std.range(0, std.floor((to - from) / 20))] },
};

// The look of an island's road and land.
local defaultLook = {
  road: art.sprite('asphalt'),
  turf: art.sprite('turf'),
  soil: art.sprite('soil'),
  verge: '#8fdb80',  // the strip of land just behind the road
  hills: ['#c4ecc0', '#a9e0b0'],  // pale, far away
  sky: ['#d4f3ff', '#4db8f5'],  // bottom, top
  festive: ['#ffe3f0', '#7cc8ff'],  // the sky that the finish fades to
};

local road(name, points, look) = [
  kit.object('Road' + name, tag='Road', components=[
    render.ground(points, bottom, fill=look.soil, strips=[
      // Grass hangs in scallops under the road's band.
      render.strip(1, top=-0.55, sprite=look.turf),
      render.strip(1.05, top=0.05, sprite=look.road),
    ]),
    physics.chain(fields={ friction: 1 }),
    // Rough roads thud under a landing wheel.
    if std.get(look, 'thuds', false) then [sound.sound(clips=['road_bump', 'road_thud'], volume=0.6), { type: 'Roadvale.OffRoadSound' }],
  ]),
  kit.object('Verge', position=[0, 0.5, 3], components=render.ground(points, bottom, color=look.verge, bottomColor=kit.mix(look.verge, '#5aa860', 0.6))),
];

// A star floats here while the piece is on.
local star(x, y) = kit.object('Star', { type: 'Roadvale.Track.StarOnRoad' }, position=[x, y]);
local stars(x, y, n=3, gap=4) = [star(x + gap * i, y) for i in std.range(0, n - 1)];

// What hangs in the sky: balloons that sway and birds that bob.
local skyThings(n) = [
  if i % 2 == 0 then kit.object('Balloons', [anim.idle.sway(4, 5), anim.idle.bob(0.6, 4)], art.object('balloons', scale=5, order=-30))
  else (import 'lib/diorama.libsonnet').gull(0, 0, 6)
  for i in std.range(0, n - 1)
];

// Over a big hill the camera takes in more of the view, and narrows again after it.
local wideView(from, to) = [
  kit.object('Widen', position=[from, 0], components=[
    physics.box([2, 60], [0, 20], trigger=true),
    { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('/Main Camera', 'ZoomIn') },
  ]),
  kit.object('Narrow', position=[to, 0], components=[
    physics.box([2, 60], [0, 20], trigger=true),
    { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('/Main Camera', 'ZoomOut') },
  ]),
];

// What a thing that depends on its piece's road is told of it: the name of the road's object, and the road's height at
// an x. Such a thing has a hidden `onPiece(road)` that gives what it is on that road: water and mud are drawn down to
// the bed of their dip, and an animal stands on the verge wherever the road has taken it.
local roadOf(name, points) = {
  name: name,
  heightAt(x)::
    local after = [i for i in std.range(1, std.length(points) - 1) if points[i][0] >= x];
    local i = if std.length(after) > 0 then after[0] else std.length(points) - 1;
    local a = points[i - 1], b = points[i];
    a[1] + (b[1] - a[1]) * std.clamp((x - a[0]) / std.max(b[0] - a[0], 1e-6), 0, 1),
};
local onRoad(thing, road) =
  if std.isArray(thing) then [onRoad(each, road) for each in thing]
  else if std.isObject(thing) && std.objectHasAll(thing, 'onPiece') then thing.onPiece(road)
  else thing;

// A thing placed as on a level road, raised to the road's height at `x` once its piece is known.
local onTheRoad(thing, x) = thing {
  onPiece(road):: thing { position: [if i == 1 then thing.position[i] + road.heightAt(x) else thing.position[i] for i in std.range(0, std.length(thing.position) - 1)] },
};

local roadside = import 'cars/track/roadside.libsonnet';
local props = import 'cars/track/props.libsonnet';

// What every road piece is: its road, its scenery variants and its play variants, all switched on by the generator.
local piece(island, name, parts, scenery=[[]], play=[[]], look=defaultLook) =
  local points = [[0, 0]] + std.flattenArrays([part.points for part in parts]) + [[length, 0]];
  local told = roadOf('Road' + island + name, points);
  local variants(kind, list) = [kit.object(kind + i, children=onRoad(list[i], told), active=false) for i in std.range(0, std.length(list) - 1)];
  kit.object(island + name, active=false, components={
    type: 'Roadvale._RaceGeneration.TrackPiece',
    environmentObjects: ['Scenery' + i for i in std.range(0, std.length(scenery) - 1)],
    entertainmentObjects: ['Play' + i for i in std.range(0, std.length(play) - 1)],
  }, children=[road(island + name, points, look), variants('Scenery', scenery), variants('Play', play)]);

// Pools and mud that fill the dips of a piece.
local pool(x, width, depth) = water.pool(width + 2, depth + 0.1, position=[x, -0.35]) {
  onPiece(road):: water.pool(width + 2, depth + 0.1, position=[x, -0.35], ground=road.name),
};
// Mud also holds the wheels back a little.
local mud(x, width, depth) = [
  water.mud(width + 2, depth + 0.1, position=[x, -0.35]) {
    onPiece(road):: water.mud(width + 2, depth + 0.1, position=[x, -0.35], ground=road.name),
  },
  kit.object('Sticky', position=[x, -depth / 2], components=[physics.box([width, depth + 0.5], trigger=true), { type: 'Roadvale.OffRoad', forceDown: -30 }]),
];

local starsPool(n) = kit.object('Stars', { type: 'Roadvale.Track.StarsPool', _starObjects: ['Star' + i for i in std.range(0, n - 1)] }, children=[
  kit.object('Star' + i, active=false, components=[
    physics.circle(1.1, trigger=true),
    { type: 'Roadvale.Track.StarObject', _particle: 'Burst', _gameObjectStar: 'Picture', _transformObject: '.', _transformStar: 'Picture', _soundPlayer: '.' },
    sound.sound('star', volume=0.8),
  ], children=[
    kit.object('Picture', [kit.renderer('common/ui#star', order=8)], scale=1.3),
    particles.stars('Burst', particles.driven),
  ])
  for i in std.range(0, n - 1)
]);

// The far hills, in a ring of tiles that walks along with the car.
local farHills(look, tiles=3, tile=400) =
  kit.object('Far', { type: 'Roadvale.BackgroundPiece', length: tile, positionY: -6, _firstBackgroundBeginPoint: 'Begin', _backgrounds: ['Tile' + i for i in std.range(0, tiles - 1)] }, [
    kit.object('Begin', position=[-tile * 1.5, 0, far]),
    // A tile is drawn around its origin, which the ring takes for its middle. Its ridge is a sum of whole half-waves,
    // so that it ends at the height it began: tiles meet in any order.
    local ridge(base, waves) = [
      [20 * k - tile / 2, base + std.foldl(function(sum, wave) sum + wave[0] * std.sin(3.14159265 * wave[1] * k / (tile / 20)), waves, 0)]
      for k in std.range(0, tile / 20)
    ];
    [kit.object('Tile' + i, active=false, children=[
      kit.object('Back', render.ground(ridge(19, [[9, 2 + i], [3, 5 + 2 * i]]), -90, color=look.hills[0]), position=[0, 0, 40]),
      kit.object('Front', render.ground(ridge(7, [[5, 3 + i], [2.5, 8 + i]]), -90, color=look.hills[1])),
    ]) for i in std.range(0, tiles - 1)],
  ]);

local clouds(n=8) = kit.object('Clouds', { type: 'Roadvale._RaceGeneration.CloudsGenerator', speed: -3, cloudsSpawnRangeX: 260, clouds: ['Cloud' + i for i in std.range(0, n - 1)] }, [
  kit.object('Cloud' + i, kit.renderer('common/sky#cloud_' + kit.cycle(['puffy', 'small', 'long', 'tall', 'small'], i), sortingLayer='Sky'),
             position=[-200 + 65 * i, 55 + 18 * kit.random(4).value(i), 200], scale=14 + 6 * kit.random(5).value(i))
  for i in std.range(0, n - 1)
]);

// Things that hang in the sky along the whole route, strewn in a new order at every ride.
local flying(things) = kit.object('Flying', {
  type: 'Roadvale._RaceGeneration.FlyingObjectsGenerator',
  flyingObjects: ['Thing' + i for i in std.range(0, std.length(things) - 1)],
  step: 150,
  spawnPositionY: 30,
  spawnPositionRangeY: 8,
  spawnPositionZ: 60,
  startPositionX: 80,
}, [kit.extend(things[i], [], []) + { name: 'Thing' + i, active: false } for i in std.range(0, std.length(things) - 1)]);

local camera(look) = render.perspectiveCamera(80, [0, 4, -12.5], look.sky[0], [
  {
    type: 'FollowRig',
    distance: 12.5,
    screenPosition: [0.38, 0.5],
    deadZone: [0.06, 0.28],
    softZone: [0.7, 0.75],
    damping: [0.25, 0.7, 0.6],
    targetOffset: [0, 1.5, 0],
  },
  { type: 'Cars.CameraTrack', _cameraMinDistance: 0, _cameraMaxDistance: -5 },
  { type: 'Roadvale.CameraScale', _fieldOfView: 92, _skyTransform: 'Sky', _skyWidth: 1, _skyHeight: 1 },
  sound.listener,
], [
  kit.object('Sky', [
    render.sky([5000, 2400], look.sky[0], look.sky[1]) + { sortingOrder: -10 },
    // The finish's sky is a festive one.
    { type: 'Roadvale.SkyView', sprite: '.', toTopColor: look.festive[1], toBottomColor: look.festive[0] },
  ], position=[0, 0, 700]),
]);

// The start: the car waits on it behind a wall, and the road begins at x = 0. The walls reach far above their
// pictures, so that a car carried high by a finger cannot be thrown out of the world.
// While the wheels are held at the start, a traffic light turns green, and then hops away.
local startLight = kit.object('StartLight', position=[-33, 0, 1.2], components=[
  anim.animator({
    Idle: anim.once(2.3, [anim.scale('Light/green_lamp', [[0, 0], [0.74, 0], [0.8, 1.4], [0.87, 1]])]) + anim.event(0.91, 'StartButtonFade')
          + anim.to('Fading', 'Fading == true'),
    Fading: anim.once(0.6, [anim.scale('Light', [[0, 1], [0.33, 1.15], [1, 0]])]) + anim.event(0.95, 'Destroy'),
  }),
  { type: 'Roadvale.StartButton' },
  sound.source('beeps', volume=0.6, play=true),
], children=(import 'lib/diorama.libsonnet').put(art, 'traffic_light', 0, 0, 3.2) + { name: 'Light' });

// The start gate, whose green go light looks like a button to a child: a tap on the light makes the gate squash, wiggle
// or hop with a ring, as the things beside the road answer. The finger's box is the light's, as big as a fingertip
// needs in the ride, and keeps clear of the sun that stands behind the gate's left knob at the start. It lies on the
// layer that only fingers find, so that the car drives through the gate without feeling it.
local gateScale = 1.6;
local goLight = [0, 4.06 * gateScale];  // the light's middle, from the gate's foot
local startGate = touch.poke(art.object('start_gate', position=[-30, 0, 2.5], scale=gateScale),
                             touch.answers(3, ['ding', 'boing', 'chime']), [goLight[0] - 1.25, goLight[1] - 1.25, 2.5, 2.5],
                             z=0) + { layer: 'Fingers' };

local start(island, look, scenery) = kit.object(island + 'Start', children=[
  startLight,
  road(island + 'Start', [[-80, 0], [0, 0]], look),
  kit.object('Wall', position=[-62, 0], components=physics.box([4, 600], [0, 300]), children=art.object('wall', scale=2)),
  startGate,
  kit.object('Spawn', position=[-40, 2.5]),
  scenery,
]);

// The finish: an arch that takes the car over, an end point where the driver jumps out, fireworks and a wall.
local finish(island, look, scenery) = kit.object(island + 'Finish', active=false, children=[
  road(island + 'Finish', [[0, 0], [length, 0]], look),
  art.object('finish_arch', position=[12, 0, 2.5], scale=1.6),
  kit.object('Line', position=[12, 0], components=[
    physics.box([2, 40], [0, 20], trigger=true),
    {
      type: 'Roadvale.EndOfRace',
      finalMusic: 'common/sounds/fanfare_big',
      childrenScream: 'common/sounds/cheer',
      heroPosition: 'HeroPoint',
      cameraAnimator: '/PhotoCanvas',
      image: '/PhotoCanvas/Photo/Picture',
      canvas: '/PhotoCanvas',
      _uiButtons: '/Hud',
      _heroLandedScale: 1,
    },
  ]),
  kit.object('Glow', position=[14, 0], components=[
    physics.box([2, 40], [0, 20], trigger=true),
    { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('/Main Camera/Sky', 'ColorTo', 1.5) + kit.bind('/Hud/Home', 'ScaleAnimation') },
  ]),
  // Rockets on either side of the arch go up, again and again, once the car has passed.
  kit.object('Rockets', position=[20, 0, 6], components=[
    physics.box([4, 40], [-8, 20], trigger=true),
    { type: 'Roadvale.FinishFirework', particles: ['RocketLeft', 'RocketRight'], clips: sound.clips(['firework_launch', 'firework']) },
  ], children=[
    particles.fireworks('RocketLeft', particles.driven) + { position: [-14, 2] },
    particles.fireworks('RocketRight', particles.driven) + { position: [8, 2] },
  ]),
  kit.object('EndPoint', position=[95, 0], components=[
    physics.box([2, 40], [0, 20], trigger=true),
    { type: 'Roadvale._Controllers.TriggerEventController', targetObject: 'Car', colliderEnter: kit.bind('Line', 'EndPointReached') },
  ]),
  kit.object('HeroPoint', position=[101, -0.2]),
  kit.object('Fireworks', { type: 'Roadvale.FinishFireworks2', partciles: ['Show'] }, [
    kit.object('Show', active=false, components=[
      anim.animator({ Idle: anim.once(2.4) + anim.event(0.92, 'TakeHeroPhoto') }),
      { type: 'Roadvale.TakePhoto' },
      sound.source('firework', play=true),
    ], children=[
      particles.fireworks('Left', { playOnEnable: true, looping: true }) + { position: [86, 1, 4] },
      particles.fireworks('Right', { playOnEnable: true, looping: true }) + { position: [112, 2, 4] },
      particles.confetti('Confetti', { playOnEnable: true }) + { position: [101, 9, -1], scale: 2 },
    ]),
  ]),
  kit.object('Wall', position=[150, 0], components=physics.box([4, 600], [0, 300]), children=art.object('wall', scale=2)),
  // Beside the hero's spot, so that the photo shows it.
  art.rig('flag_pole', { flag_cloth: { components: anim.idle.sway(5, 2.4) } }, [107, 0, 1.5]) + { scale: 1.4 },
  scenery,
]);

// A whole track scene. `pieces` are more than `count`, so that every ride is another road.
local track(island, address, pieces, look=defaultLook, tune, startScenery=[], finishScenery=[], far=null, count=piecesOnRoad) =
  kit.scene(address=address, objects=[
    camera(look),
    if far != null then far else farHills(look),
    clouds(),
    kit.object('Race', { type: 'Roadvale._Controllers.RaceController', carSpawnPoint: island + 'Start/Spawn', trackGenerator: 'Track' }),
    start(island, look, startScenery),
    kit.object('Track', {
      type: 'Roadvale._RaceGeneration.TracksGenerator',
      startTrackPiece: island + 'Start',
      firstTrackBeginPoint: 'Begin',
      onSceneTrackPiecesCount: count,
      deltaTrackDistance: length,
      trackPiceses: [piece.name for piece in pieces],
      _finishTrackPiece: island + 'Finish',
      _backgroundPiece: 'Far',
      _endPosition: count * length + 100,
    }, [kit.object('Begin')]),
    pieces,
    finish(island, look, finishScenery),
    starsPool(14),
    kit.object('SunHolder', { type: 'FollowGameObject', leftHLimit: -100, rightHLimit: 2400 }, position=[0, 70, 320],
               // Far off, it takes a finger a little beyond its rays: 12% of the screen with the camera drawn back.
               children=(import 'lib/diorama.libsonnet').sun(60, 0, reach=2.2) + { scale: 18 }),
    flying(std.get(look, 'flying', [])),
    kit.object('Drag', { type: 'Roadvale._DragableObjects.DragableObjects' }),
    water.mudSounds,
    ui.canvas('Hud', [
      // Home from anywhere, also out of the finish and its photo. Past the finish it swells and settles, over and over,
      // and as it is let go it whooshes and the ride waits for the cars behind its swelling dots.
      ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange',
                    kit.bind('/' + island + 'Finish/Line', 'TapExit') + kit.bind('Busy', 'Show') + kit.bind('/Race', 'GoVehicleSelectionScene'),
                    'back', [
                      ui.backKey,
                      { type: 'Roadvale._UI.BtnSound', clickSound: sound.clip('whoosh') },
                      { type: 'Roadvale._UI.ButtonAnimation', delta: 24 },
                    ], tint=true),
      ui.box('Busy', ui.fill(), [ui.picture(color=kit.alpha('#3a2e5c', 0.35), tappable=true), ui.group(0), {
        type: 'Roadvale._UI.ProcessingScreen',
        dots: ['Dots/Dot' + i + ':UiImage' for i in std.range(0, 2)],
        canvasGroup: '.:CanvasGroup',
      }], [
        ui.box('Dots', ui.at(size=[420, 160]), ui.row(40), [ui.image('Dot' + i, ui.at(size=110), 'circle', '#fff6dc') for i in std.range(0, 2)]),
      ], active=false),
    ], [
      analytics.buttons(home='Home'),
      // Shown again after the photo, its button answers again.
      { type: 'Roadvale._UI.ResetInteractable', buttons: ['Home:Button'], images: ['Home:UiImage'] },
    ], order=21),  // over the photo, which hides the road, so that the way home shows while it does
    photo.canvas([photo.animator]),
    sound.soundsPlayer,
    sound.musicPlayer([tune]),
  ]);

{
  length:: length,
  count:: piecesOnRoad,
  layers:: { near: near, middle: middle, far: far },
  art:: art,
  look:: defaultLook,
  features:: features,
  piece:: piece,
  star:: star,
  stars:: stars,
  // These stand on the road at their x, however high a piece's road is there; `y` is from the road.
  prop(id, x, y=0, mass=1, scale=1):: onTheRoad(props.prop(id, x, y, mass, scale), x),
  loose(id, x, y=0, mass=1, scale=1):: onTheRoad(props.loose(id, x, y, mass, scale), x),
  barrier(id, x, y=0, mass=2, scale=1):: onTheRoad(props.barrier(id, x, y, mass, scale), x),
  stack(x, y=0, scale=2.8):: onTheRoad(props.stack(x, y, scale), x),
  sign(x, y=0):: onTheRoad(props.sign(x, y), x),
  balloons(x, y=0):: onTheRoad(props.balloons(x, y), x),
  boostArea(x, y=0):: onTheRoad(props.boostArea(x, y), x),
  puddle(x, y=0):: onTheRoad(props.puddle(x, y), x),
  // Roadside props that answer the car; each stands on the road at its x.
  leafyTree(x):: onTheRoad(roadside.leafyTree(x), x),
  dandelion(x, n=0):: onTheRoad(roadside.dandelion(x, n), x),
  sparkCones(x):: onTheRoad(roadside.sparkCones(x), x),
  burstingCrate(x, n=0):: [onTheRoad(each, x) for each in roadside.burstingCrate(x, n)],
  rollingBall(x):: onTheRoad(roadside.rollingBall(x), x),
  roadCracks(x):: [onTheRoad(roadside.roadCracks(x)[0], x), roadside.roadCracks(x)[1]],
  owlTree(x, y=0.3, scale=1.8):: onTheRoad(props.owlTree(x, y, scale), x),
  wideView:: wideView,
  skyThings:: skyThings,
  splashing:: props.splashing,
  pool:: pool,
  track:: track,
  finish:: finish,
  mud:: mud,
  // The ground in front of the road from `from` to `to`, sloping away at both ends. The slopes meet the long top at
  // corners: a smooth joint would lift the top steeply out of each short slope, and so close to the camera a wide
  // screen would show it as earth cut on a slant.
  lawn(from, to, color, bottomColor)::
    render.ground([[from - 26, -5], [from - 12, 0], [(from + to) / 2, 0.3], [to + 12, 0], [to + 26, -5]], -30,
                  color=color, bottomColor=bottomColor, corners=[1, 3]),
  // A bank in front of the road for plants too small to hide its edge: its top rolls in low humps, it leaves the
  // ground and returns to it over rounded shoulders, and a paler rim of grass lies along it, as on the hills behind.
  bank(from, to, color, bottomColor, rim, seed=0)::
    local humps = std.max(1, std.floor((to - from) / 13));
    local lift = kit.random(seed + 7);
    local top = [[from + (to - from) * i / humps, 0.1 + 0.3 * lift.value(i)] for i in std.range(0, humps)];
    local shoulder(x, side) = [[x + side * d[0], d[1]] for d in [[6, -0.15], [14, -0.9], [22, -2.4], [30, -4.6], [37, -7]]];
    render.ground(std.reverse(shoulder(from, -1)) + top + shoulder(to, 1), -30, color=color, bottomColor=bottomColor,
                  strips=[render.strip(0.35, top=0.05, color=rim)]),
  // Flowers and bushes in front of the road, low enough never to hide the car.
  front(from, to, seed=0, y=-2.6, lawn=['#6fcf72', '#4fbf6b'])::
    local diorama = import 'lib/diorama.libsonnet';
    local things = [diorama.flower, diorama.tuft, diorama.bush, diorama.tulip, diorama.tuft, diorama.flower, diorama.tulip];
    local bed(row, spacing, size) = [
      kit.cycle(things, i + seed + row)(from + spacing * i + 2 * kit.random(seed + row).value(i), -2.2 * row, size * (1 + 0.3 * kit.random(seed + 1).value(i)))
      for i in std.range(0, std.floor((to - from) / spacing))
    ];
    kit.object('Front', position=[0, y, near], components=self.lawn(from, to, lawn[0], lawn[1]),
               children=bed(0, 4.5, 2) + [kit.object('Bed', position=[0, 0, -1.5], children=bed(1, 3.2, 1.7))]),
  // A thing that stands beside the road at x, however high the road is there; `y` counts from the road, `depth` is its z.
  beside(thing, x, y=0, depth=2):: thing { position: [x, y, depth], onPiece(road):: self { position: [x, road.heightAt(x) + y, depth] } },
  // Flags on a line, a rig whose `flags` each turn on their pivots, that swing after the passing car and flutter back.
  curveFlags(name, rig, flags, x, depth=1.6, swing=30)::
    self.beside(kit.object(name, [
      physics.box([8, 8], [0, 4], trigger=true),
      { type: 'Roadvale.CurveFlags', amplitude: 15, parametrName: 'value' },
      anim.animator({
        Idle: anim.blend('value', [
          [0, [anim.turn(flag, -swing) for flag in flags]],
          [0.5, [anim.turn(flag, 0) for flag in flags]],
          [1, [anim.turn(flag, swing) for flag in flags]],
        ]),
      }, parameters={ value: 0.5 }),
      sound.sound('whoosh', volume=0.5),
    ], rig), x, 0, depth),
  // Scenery at a depth: `things` are functions (x, y, scale) placed every `spacing` from `from` to `to`.
  row(z, from, to, spacing, things, y=0, scale=1, land=null)::
    kit.object('Row', position=[0, 0, z], components=[
      // The ground that the row stands on, soft and without an outline.
      // Its ends slope away, so that where one row stops and the next begins the land has no edge.
      if land != null then render.ground([[from - 30, y - 6], [from - 12, y + 0.4], [(from + to) / 2, y + 0.7], [to + 12, y + 0.4], [to + 30, y - 6]], y - 30, color=land[0], bottomColor=land[1]),
    ], children=[
      kit.cycle(things, i)(from + spacing * (i + 0.5), y, scale)
      for i in std.range(0, std.floor((to - from) / spacing) - 1)
    ]),
  // A row's kinds of things begun at the `seed`th and going round, so that each piece's row starts at a kind of its
  // own and still holds them all: cut off at the seed instead, a late piece's row was two or three kinds over and over.
  turn(things, seed):: local n = seed % std.length(things); things[n:] + things[:n],
}
