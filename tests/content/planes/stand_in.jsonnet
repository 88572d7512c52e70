// A plain plane and pilot with every part that a flight needs, and a pad that keeps them for the scene "Planes".
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local air = kit.sheet(import 'planes/world/air/air.sheet');
local finish = import 'planes/ride/finish_stars.libsonnet';

local plane = kit.object('StandIn', tag='Player', components=[
  render.group(200, 'Vehicle'),
  anim.animator({
    Idle: anim.state() + anim.to('Chassis', 'Chassis'),
    Chassis: anim.loop(1, anim.bob('Body', 0.02)) + anim.to('Idle', '!Chassis'),
    MoveLeft: anim.once(0.4, anim.flip('Body', [[0, 0], [1, 180]])) + anim.on('MoveLeft') + anim.next('Idle'),
    MoveRight: anim.once(0.4, anim.flip('Body', [[0, 180], [1, 0]])) + anim.on('MoveRight') + anim.next('Idle'),
  }, parameters={ FlightStatus: false, Turn: false, FlipLeft: 'trigger', FlipRight: 'trigger' }),
  { type: 'Kivo.Planes.Vehicles.StateMachine.ChassisBehaviour', states: ['Chassis'] },
  { type: 'Kivo.Planes.Vehicles.PlaneBehaviour' },
  { type: 'Kivo.Planes.Vehicles.PlaneController', heroPosition: 'Body/Seat', rotatingBody: 'Body', anchorPoint: 'Anchor', _planesLayerID: 'Vehicle' },
  { type: 'Kivo.Planes.Vehicles.PlaneManualModeController' },
  { type: 'Kivo.Planes.Trail.TrailController', _customParticle: 'Trail', _autopilotParticle: 'Puffs' },
  { type: 'Kivo.Planes.Vehicles.PlaneTakeoffController', _plane: '.', _manualModeController: '.' },
  { type: 'Kivo.Planes.Vehicles.PlaneView', _bodySprite: 'Body/Picture', planesScenePosition: [0, -2.4] },
  physics.box([3, 1.2]),
], children=[
  kit.object('Body', children=[
    air.object('farBiplane', name='Picture', scale=[2, 2, 1]),
    kit.object('Seat', position=[0.2, 0.3]),
  ]),
  kit.object('HitTrigger', tag='Player', components=[
    physics.kinematic(), physics.box([3, 1.2]), { type: 'Kivo.Planes.Vehicles.PlaneHitTrigger' },
  ]),
  kit.object('Wheels', position=[0, -0.6], layer='Sensor', components=[
    physics.box([2, 0.3], trigger=true),
    { type: 'Kivo.Planes.Vehicles.PlaneLandingController', _plane: '/StandIn', _manualModeController: '/StandIn' },
  ]),
  kit.object('Anchor', children=kit.times(4, function(i) kit.object('Seat' + i, position=[-3 - 1.2 * i, 0.8 * (i % 2) - 0.4]))),
  kit.object('CameraOperator', { type: 'Kivo.Planes.Vehicles.PlaneCameraOperator' }),
  kit.object('Engine', [
    sound.source(), sound.source(),
    {
      type: 'Kivo.Planes.Audio.AirVehicle.AirVehicleSound',
      _airVehicleAudioSources: [{ audioSource: '.:AudioSource:0' }, { audioSource: '.:AudioSource:1' }],
    },
  ]),
  particles.exhaust('Trail') + { position: [-1.5, 0] },
  particles.exhaust('Puffs') + { position: [-1.5, 0] },
]);

local pilot = hero.object('plain', name='Pilot', animator=anim.animator({ Idle: hero.sitting.idle }, parameters={
  IsWalking: false, StayFront: false, Jump: 'trigger', Happy: 'trigger', HappyID: 'int',
}), components=[{ type: 'Kivo.Planes.Controllers.HeroPlanes' }], children=finish.stars());

[
  kit.template(address='fixtures/planes/stand_in', root=plane),
  kit.template(address='fixtures/planes/pilot', root=pilot),
  kit.scene(address='fixtures/planes/pad', objects=[
    render.camera(5),
    kit.object('Record', {
      type: 'Kivo.Planes.Outdoor.PlaneData',
      _heroAsset: 'fixtures/planes/pilot',
      _trackSceneName: 'Planes',
      _islandType: 'PlaneStandart',
      _heroScale: 0.45,
    }),
    ui.canvas('Pad', [
      ui.iconButton('Choose', ui.corner('topLeft'), 'play', 'green', kit.bind('/Record', 'SetVehicleInMemoryAddress', 'fixtures/planes/stand_in')),
      ui.iconButton('Fly', ui.corner('topRight'), 'play', 'blue', kit.bind('/Pad/Fly', 'LoadScene', 'Planes'), components=[{ type: 'SwitchScene' }]),
    ]),
  ]),
]
