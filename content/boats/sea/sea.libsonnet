// All of the ride's world but its ports and islands. The scene's camera is "Main Camera".
local life = import 'life.libsonnet';
local floor = import 'floor.libsonnet';
local layout = import 'layout.libsonnet';
local looks = import 'looks.libsonnet';
local night = import 'night.libsonnet';
local sky = import 'sky.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local water = import 'lib/water.libsonnet';

local follows(x=true, y=true) = { type: 'Game.Reusable.LinkPos.LinkPosition', target: '/Main Camera', x: x, y: y };
local sand = { front: '#ffe2a0', frontDeep: '#f7cf84', back: '#f0cf8e', backDeep: '#e3b874' };

// Low dunes behind the floor's things, so that the sand seems to go on under the sea.
local dunes =
  local random = kit.random(3);
  [[layout.left + 20 * i, 0.5 + random.range(i, -0.35, 0.45)] for i in std.range(0, (layout.right - layout.left) / 20)];

{
  layout: layout,
  bird: life.bird,
  // The listener rides with the camera, so that the hero's dive under the sea muffles everything.
  cameraComponents: [sound.listener, sound.lowPass(), { type: 'LowPassFilterController', _waterLevel: layout.waterLine - 0.6 }],
  cameraChildren: [],

  // What the sea does to a boat: `spec` has its `motor` (a clip, or null under sail), `length`, and its `stern` and `bow`
  // at the waterline. Gives the boat's `components`, `children`, and `fields` of its BoatDrag.
  boat(spec):: {
    local motor = spec.motor != null,
    fields: { bubbles: 'Bubbles' },
    components: [
      if motor then {
        type: 'BoatSounds',
        startEngine: sound.clip('engine_start'),
        engineNormal: sound.clip(spec.motor),
        engineAcceleration: sound.clip('engine_rev'),
        acceleration: sound.clip('whoosh_short'),
        breaks: sound.clip('brake'),
        wind: sound.clip('wind'),
        fallSound: sound.clip('splash_big'),
        engineVol: 0.35,
        engineAccelrationVol: 0.5,
        accelrationVol: 0.5,
        breakVol: 0.45,
        startEngineVol: 0.6,
        fallSoundPitch: 0.9,
      },
    ],
    children: [
      kit.object('Bubbles', position=[spec.stern[0] + 1, spec.stern[1] - 0.4], active=false, components={
        type: 'Game.Games.Boats.Water.PoolingWaterBubbles',
        prefab: '@' + looks.bead,
        rectangle: [1.6, 0.5],
        frequency: 14,
      }),
      kit.object('Drops', { type: 'BoatDropsParticles', _airParticles: ['Drip'], _waterPeakOffset: 0.6 }, [
        particles.system('Drip', particles.stream(22) + {
          sprites: ['common/particles#drop'], shape: 'Line', radius: spec.length / 2 - 0.6, direction: -90, spread: 10,
          startLifetime: 0.6, startSpeed: [3, 4.5], gravity: 1, startSize: [0.12, 0.24], startColor: '#e6f7ff', sortingOrder: 30,
        }),
      ], position=[0, spec.stern[1] - 0.3]),
      kit.object('Wake', { type: 'BoatWaterParticles', _waterParticles: 'Spray', _rightSidePositionX: spec.stern[0] + 0.3, _leftSidePositionX: spec.bow[0] - 0.3 }, [
        particles.system('Spray', particles.stream(0) + {
          sprites: ['common/particles#drop', 'common/particles#dot'], radius: 0.2, direction: 110, spread: 40, startLifetime: [0.4, 0.7],
          startSpeed: [2, 3.5], gravity: 0.9, startSize: [0.14, 0.28], startColor: '#f2fcff', sortingOrder: 30,
        }) { position: [spec.stern[0] + 0.3, 0] },
      ], position=[0, spec.stern[1] + 0.15]),
      if motor then kit.object('Screw', {
        type: 'MotorShipParticles',
        _surfaceParticles: 'Foam',
        _underwaterParticles: 'Churn',
        _particleChangePosition: '.',
      }, [
        particles.system('Foam', particles.stream(0) + {
          rateOverDistance: 2.5, sprites: ['common/particles#puff'], radius: 0.3, direction: 160, spread: 30, startLifetime: [0.5, 0.8],
          startSpeed: [0.5, 1.2], startSize: [0.3, 0.6], startColor: '#ffffffcc', sizeOverLife: [[0, 0.5], [1, 1.2]],
          colorOverLife: [[0, '#ffffff'], [1, '#ffffff00']], sortingOrder: 30,
        }),
        particles.bubbles('Churn', { rateOverTime: 0, rateOverDistance: 3, emissionEnabled: false, sortingOrder: 30 }),
      ], position=[spec.stern[0] - 0.2, spec.stern[1] - 0.5]),
      if !motor then kit.object('Lapping', [
        sound.source('water', volume=0.3, loop=true, play=true),
        { type: 'BoatSoundOnWater', audioSource: '.', distanceToPlaySound: layout.waterLine + 2 },
      ]),
    ],
  },

  objects: [
    sky.objects,
    kit.object('Horizon', follows(y=false), position=[0, layout.horizon], children=[
      kit.object('Far sea', [
        render.box([64, 3], material=render.gradient('#35b6e8', '#8fdcf7'), sortingLayer='Far'),
        { type: 'Game.Games.Boats.WaveChangeColorBySignal', _startColor: '#ffffff', _waveSprite: '.', _changeDuration: 4 },
      ], position=[0, -1.5]),
    ]),
    // By night the sea takes the tint that the night's zone sends.
    local tinted(object) = object + { components+: [{ type: 'Game.Games.Boats.WaveChangeColorBySignal', _startColor: '#ffffff', _waveRenderer: '.', _changeDuration: 4 }] };
    local sea = water.sea(layout.left, layout.right, layout.waterLine - layout.bottom, orders=[layout.backWater, layout.frontWater]);
    tinted(sea) { position: [0, layout.waterLine], children: [tinted(child) for child in sea.children] },
    kit.object('Sand', tag='Sand', position=[0, layout.sand], components=[
      render.ground([[layout.left, 0], [layout.right, 0]], color=sand.front, bottomColor=sand.frontDeep, order=layout.frontSand),
      physics.chain(),
      { type: 'SandParticles', _sandParticles: 'Spray', _sandCollideParticles: 'Thump' },
      { type: 'Game.Games.Boats.ChangeSandColor', _frontSandSpriteShape: '.', _backSandSpriteShape: 'Dunes' },
    ], children=[
      kit.object('Dunes', render.ground(dunes, color=sand.back, bottomColor=sand.backDeep, order=layout.backSand)),
      particles.system('Spray', particles.stream(26) + {
        emissionEnabled: false, sprites: ['common/particles#dot', 'common/particles#puff'], radius: 0.4, direction: 90, spread: 120,
        startLifetime: [0.5, 0.9], startSpeed: [1.5, 3.5], gravity: 0.6, startSize: [0.12, 0.3], startColor: '#f3dcac', sortingOrder: layout.frontSand + 1,
      }),
      particles.puff('Thump', { startColor: '#f3dcac', sortingOrder: layout.frontSand + 1 }),
    ]),
    floor.pieces,
    life.tidy,
    night.daySand,

    // Floating things keep out of the way while an island is open.
    kit.object('FlotsamKeeper', { type: 'CollectibleObjectDisabler', _objects: '/Flotsam' }),
    // Sails far off on the horizon, leapfrogging with the camera.
    kit.object('FarSails', [{ type: 'Game.Reusable.LinkPos.LinkPositionParallax', target: '/Main Camera', xValue: 0.7, y: false }], [
      kit.object('Sails', { type: 'Game.Games.Boats.PoolingSew', prefabs: ['@' + looks.farSails], count: 3, interval: 40 }),
    ], position=[0, layout.horizon]),
    kit.object('Swells', {
      type: 'Game.Games.Boats.Water.WavesRandomGeneration',
      water: '/Frontwater',
      _prefabs: ['@' + looks.wave],
      _distance: 1000,
      _intervalMinMax: [30, 55],
    }, position=[20, layout.waterLine]),
    kit.object('SeaTaps', position=[0, 0, 8.5], components=[
      physics.boxAround([layout.left, layout.bottom, layout.right - layout.left, layout.waterLine + 1.5 - layout.bottom], trigger=true),
      { type: 'Game.Games.Boats.OnWaterClick', water: '/Frontwater', _tapSound: sound.clip('splash_small') },
    ]),
    kit.object('Splashes', [sound.source(), { type: 'Kivo.Boats.Specials.WaterSoundsPlayer', _audioSource: '.', _waters: ['/Frontwater'] }]),
    kit.object('Surf', [
      sound.source('sea', volume=0, loop=true, play=true),
      { type: 'LoopSound', _source: '.', _normalPitch: 1, _normalVolume: 0.35, _fastPitch: 1.1, _fastVolume: 0.5 },
    ]),
    kit.object('SurfStart', position=[6, 0, 9], components=[
      physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
      { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('/Surf', 'NormalMode'), _onBoatExit: kit.bind('/Surf', 'NormalMode') },
    ]),
    kit.object('SurfNight', position=[layout.nightFrom, 0, 9], components=[
      physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
      { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('/Surf', 'FastMode') },
    ]),
  ],
}
