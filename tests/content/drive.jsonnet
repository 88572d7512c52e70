// A car of the city on a road with a wall behind it, a hill, a jump, rough ground, a boost pad, a cone to knock
// away, a crate that falls off the world and a box to pull about: each of the road's tricks once.
local car = import 'lib/car.libsonnet';
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local ground = kit.sheet(import 'render/art.sheet');
local islands = {
  [island.templates]: island.vehicles
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'cars'
};

local driver = hero.object((import 'cars/city/island.libsonnet').costume.sheet, anim.use('cars/driver/moves'), order=-5, components=[{ type: 'Roadvale.HeroAnimation' }]);

// Flat for the start, a hill, flat, a steep ramp, and a long flat run.
local road = [[-30, 0], [10, 0], [25, 4], [40, 0], [70, 0], [82, 3.5], [86, 4.2], [92, 0], [100, 0], [400, 0]];

local piece(name, x, components, children=[]) = kit.object(name, components, children, position=[x, 0]);

local scene(design, address) = kit.scene(address=address, objects=[
  render.perspectiveCamera(70, [0, 0, -12.5], components=render.follow(design.name, distance=12.5, damping=[0.2, 0.5, 0]),
                           children=kit.object('Sky', render.sky([240, 120]), position=[0, 0, 40])),
  kit.object('RoadMain', tag='Road', components=[
    render.ground(road, -14, fill=ground.sprite('soil'), strips=[
      render.strip(0.6, -0.45, ground.sprite('grass')),
      render.strip(0.6, 0, ground.sprite('road')),
    ]),
    physics.chain(fields={ friction: 0.9 }),
  ]),
  kit.object('RoadWall', tag='Road', components=physics.box([1, 30], fields={ friction: 0.2 }), position=[-22, 15]),
  // Does for the car what loading a track does.
  kit.object('Track', anim.animator({ Idle: std.foldl(function(state, action) state + anim.event(0.1, action, part=design.name),
    ['EnableCarAnimator', 'SetCollider', 'SetUpForTrack', 'EnableAudio', 'EnableParticles'],
    anim.once(0.2) + anim.event(0.1, 'InvokeParticles', part='RoadDust')) }), car.object(design, driver) { position: [0, 3] }),
  { name: 'Drag', components: [{ type: 'Roadvale._DragableObjects.DragableObjects' }] },
  piece('Rough', 55, [physics.box([10, 3], [0, 1.5], trigger=true), { type: 'Roadvale.OffRoad' }]),
  piece('Boost', 110, [physics.box([3, 3], [0, 1.5], trigger=true), { type: 'Roadvale.SpeedUps', force: 9000 }]),
  piece('Cone', 140, [
    physics.body(1), physics.box([0.8, 1.4], [0, 0.7]), { type: 'Roadvale.OffPhysics' },
    kit.renderer('common/ui#star'),
  ]),
  piece('Crate', 170, [
    physics.body(2), physics.box([1.2, 1.2], [0, 0.6]),
    { type: 'Roadvale.CollisionObject', addForceOnCollide: true, disableCollisionCarOnCollide: true, forceControl: 0.3 },
  ]),
  kit.object('Box', tag='Dragable', components=[physics.body(3), physics.box([1.5, 1.5])], position=[-10, 1]),
]);

// The city's roadster, and every car of every island, each at fixtures/drive/<island folder>/<name>.
[scene(islands.City[0], 'fixtures/drive')] + [
  scene(design, 'fixtures/drive/%s/%s' % [folder, design.name])
  for folder in std.objectFields(islands)
  for design in islands[folder]
]
