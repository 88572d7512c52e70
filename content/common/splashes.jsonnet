// What the waters of lib/water.libsonnet throw up. The water removes each after a second or two.
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local splash(settings) = particles.splash('Splash', { playOnEnable: true } + settings);

[
  kit.template(splash({}) { scale: 1.6 }, 'common/splashes/water'),
  kit.template(splash({ startColor: [[0, '#8a5a36'], [1, '#c08d5a']], startSpeed: [3, 6.5] }) { scale: 1.6 }, 'common/splashes/mud'),
  kit.template(
    kit.extend(splash({ startSize: [0.18, 0.4], gravity: 1.1 }), kit.component('WaterSplash', { burstFactor: 3, durationFactor: 0.05 })),
    'common/splashes/sea',
  ),
]
