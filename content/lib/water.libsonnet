// Pools, mud and the sea; see docs/water.md. Each function gives an object whose origin is on the water line.
// `settings` holds fields of the simulation, `colors` any of the look's colours, and what floats must be drawn between
// the two `orders`.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local looks = {
  water: { foam: '#f2fcff', top: '#7fdcf7', body: '#35b6e8', deep: '#2379cf', far: '#2c9fe0', farFoam: '#a9e6fa', cover: [0.6, 0.85] },
  mud: { foam: '#c99a66', top: '#a97545', body: '#8a5a36', deep: '#63402c', far: '#75492d', farFoam: '#9c6c40', cover: [0.92, 1] },
};

// A see-through layer in front of what floats, with a bright band under its surface line, and a solid one behind, which
// stands a little higher and so shows as the top of the water.
local layers(look, depth, orders, lineWidth, ground) =
  local at(units) = std.min(units / depth, 0.3);
  local shared = { type: 'Kivo.Water.WaterRenderer', _ground: ground };
  {
    front: shared {
      _mesh: '.',
      sortingOrder: orders[1],
      _lineColor: look.foam,
      _lineWidth: lineWidth,
      _fill: [
        [0, kit.alpha(look.top, 0.92)],
        [at(3 * lineWidth), kit.alpha(look.top, 0.8)],
        [at(3 * lineWidth) + 0.04 / depth, kit.alpha(look.body, look.cover[0])],
        [1, kit.alpha(look.deep, look.cover[1])],
      ],
    },
    back: shared {
      _mesh: '..',
      sortingOrder: orders[0],
      _lift: 0.32,
      _waveScale: -0.6,
      _lineColor: look.farFoam,
      _lineWidth: 0.6 * lineWidth,
      _fill: [[0, look.far], [at(6 * lineWidth), look.body], [1, look.deep]],
    },
  };

local swell(amplitudes, stretches, speeds) = {
  surfaceWaves: 'SineWaves',
  sineWavesType: 'MultipleSineWaves',
  sineWaves: std.length(amplitudes),
  randomValues: false,
  sineAmplitudes: amplitudes,
  sineStretches: stretches,
  phaseOffset: speeds,
};

local pool(name, width, depth, position, look, orders, ground, settings) =
  local layer = layers(look, depth, orders, 0.2, ground);
  kit.object(name, position=position, layer='Water', components=[
    kit.component('Kivo.Water.WaterMesh', { left: -width / 2, right: width / 2, bottom: -depth, segmentsPerUnit: 3 }),
    kit.component('WaterSimulationCars', settings),
    layer.front,
  ], children=kit.object('Far side', layer.back));

{
  // `ground` is a reference to the road whose dip the water fills; make the pool a little wider and deeper than the dip.
  // Without one the water is a box, to be hidden behind the ground.
  pool(width, depth, position=null, ground=null, name='Pool', colors={}, orders=[-20, 15], settings={})::
    pool(name, width, depth, position, looks.water + colors, orders, ground, swell([0.07, 0.05], [1.1, 1.9], [0.07, -0.09]) + {
      waterDensity: 0.3,
      collisionVelocityScale: 0.025,
      particleS: '@common/splashes/water',
      splashSound: 'common/sounds/splash',
    } + settings),

  // Its sound needs one `mudSounds` somewhere in the scene.
  mud(width, depth, position=null, ground=null, name='Mud', colors={}, orders=[-20, 15], settings={})::
    pool(name, width, depth, position, looks.mud + colors, orders, ground, swell([0.05], [1.2], [0.03]) + {
      isMud: true,
      damping: 0.1,
      waveSpeed: 4,
      waterDensity: 0.3,
      dragCoefficient: 0.6,
      collisionVelocityScale: 0.025,
      particleS: '@common/splashes/mud',
      splashSound: 'common/sounds/mud',
    } + settings),
  mudSounds:: kit.object('Mud sounds', kit.component('Roadvale.SoundMudWater', { minVol: 0.4, maxVol: 0.8 })),

  // From `left` to `right`, at y = 0. A body floats where the area that it displaces equals its mass.
  sea(left, right, depth, colors={}, orders=[-20, 15], settings={})::
    local layer = layers(looks.water + { cover: [0.42, 0.6] } + colors, depth, orders, 0.11, null);
    kit.object('Frontwater', tag='Frontwater', layer='Water', components=[
      kit.component('Kivo.Water.WaterMesh', { left: left, right: right, bottom: -depth, segmentsPerUnit: 4, colliderHeightOffset: 0.3 }),
      kit.component('WaterSimulation', swell([0.08, 0.06, 0.04], [0.6, 1.3, 2.1], [0.04, -0.06, 0.08]) + {
        particleS: '@common/splashes/sea',
        splashSound: 'common/sounds/splash',
        particleSpeedMultiplier: 1.5,
        minSoundVolume: 0.15,
      } + settings),
      layer.front,
    ], children=kit.object('Backwater', tag='Backwater', layer='Water', components=[
      layer.back,
      physics.boxAround([left, -depth, right - left, depth], trigger=true),
    ])),
}
