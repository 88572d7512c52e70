// What flies from under the finger. The painting engine tints each with the paint, and drives its rate.
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local effect(address, rate, sprites, settings) = kit.template(particles.system('ToolParticles', particles.stream(rate) + {
  playOnEnable: false, sortingLayer: 'Effects', sprites: sprites, radius: 0.15, startLifetime: [0.45, 0.8], startRotation: [0, 360],
  sizeOverLife: [[0, 0.4], [0.2, 1], [0.6, 0.9], [1, 0]],
} + settings), address);
local pictures = particles.pictures;
local falling = { spread: 170, startSpeed: [1.5, 4], gravity: 1.1 };
local floating = { startSpeed: [1.5, 3.5], drag: 2.5, velocityY: 0.6, spin: [-160, 160] };

[
  effect('Brushwick/PencilParticle', 30, pictures(['crumb']), falling { radius: 0.05, startSize: [0.1, 0.2], spin: [-300, 300] }),
  effect('Brushwick/BrushParticle', 34, pictures(['dot']), falling { startSize: [0.12, 0.3] }),
  effect('Brushwick/SprayParticle', 50, pictures(['glow', 'dot', 'glow']), {
    radius: 0.4, startSpeed: [1, 3], drag: 3, startSize: [0.1, 0.5], colorOverLife: [[0, '#ffffffc0'], [1, '#ffffff00']],
  }),
  effect('Brushwick/ScatterParticle', 24, pictures(['heart']), floating { startSize: [0.25, 0.45], startRotation: [-30, 30], spin: 0 }),
  effect('Brushwick/WipeParticle', 26, pictures(['paper']), falling { startSize: [0.16, 0.3], spin: [-200, 200], flutter: 1.5 }),
  effect('common/garage/particles/wand', 26, pictures(['plainStar']), floating { startSize: [0.22, 0.45] }),
  effect('common/garage/particles/glitter', 46, pictures(['sparkle']), floating { radius: 0.3, startSize: [0.25, 0.6], spin: 0, startRotation: 0 }),
  effect('common/garage/particles/meadow', 20, ['common/garage/tools#petal_flower'], floating { startSize: [0.25, 0.45] }),
  effect('common/garage/particles/rainbow', 30, pictures(['ring', 'dot']), floating { startSize: [0.15, 0.45] }),
]
