// Snow: the city's roadster on a snowy road with a gap to jump, where its wheels plough grooves; and a sleigh of its
// own that a finger pushes, brakes and carries.
local car = import 'lib/car.libsonnet';
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local ground = kit.sheet(import 'render/art.sheet');

local roadster = (import 'cars/city/cars.libsonnet')[0];
local driver = hero.object((import 'cars/city/island.libsonnet').costume.sheet, anim.use('cars/driver/moves'), order=-5, components=[{ type: 'Roadvale.HeroAnimation' }]);

local road(name, points) = kit.object(name, tag='Road', components=[
  render.ground(points, -14, fill=ground.sprite('soil'), strips=[render.strip(0.6, 0, ground.sprite('road'))]),
  physics.chain(fields={ friction: 0.9 }),
]);

local camera(target) = render.perspectiveCamera(70, [0, 0, -12.5], components=render.follow(target, distance=12.5, damping=[0.2, 0.5, 0]));

[
  kit.scene(address='fixtures/City_Christmas', objects=[
    camera(roadster.name),
    // Two roads that meet, then a ramp and a gap to fly over.
    road('RoadFirst', [[-40, 0], [30, 0]]),
    road('RoadSecond', [[30, 0], [31, 0], [60, 0], [70, 2.5], [72, 2.5]]),
    road('RoadThird', [[90, 0], [400, 0]]),
    kit.object('RoadWall', tag='Road', components=physics.box([1, 30]), position=[-32, 15]),
    kit.object('Track', anim.animator({ Idle: std.foldl(function(state, action) state + anim.event(0.1, action, part=roadster.name),
      ['EnableCarAnimator', 'SetCollider', 'SetUpForTrack'], anim.once(0.2)) }),
      car.object(roadster, driver) { position: [0, 3] }),
  ]),

  kit.scene(address='fixtures/sleigh', objects=[
    render.camera(8, [0, 2, -10]),
    road('Road', [[-60, 0], [0, 0], [20, 3], [40, 0], [300, 0]]),
    kit.object('Sleigh', tag='Car', position=[-10, 1], components=[
      physics.body(4, { angularDrag: 0.5 }),
      physics.box([3, 0.8], fields={ friction: 0.05 }),
      physics.constantForce([0, 0]),
      { type: 'SnowTrack.SleighDirection' },
      { type: 'SnowTrack.SleighOnGround' },
      { type: 'SnowTrack.SleighMovement' },
      { type: 'SnowTrack.SleighDrag' },
      { type: 'SnowTrack.SleighCamera', _cameraOffset: [0, 2, -10] },
      { type: 'SnowTrack.SleighTrack', _ForwardFrontPoint: 'Front', _ForwardBackPoint: 'Back', _BackwardFrontPoint: 'Front', _BackwardBackPoint: 'Back', _maxTrackWidth: 0.8 },
      render.box([3, 0.8], '#ee4548'),
    ], children=[kit.object('Front', position=[1.2, -0.4]), kit.object('Back', position=[-1.2, -0.4])]),
  ]),
]
