// Every ready particle effect side by side, to look at and to keep the presets loadable.
local particles = import 'lib/particles.libsonnet';

local small = ['puff', 'twinkle', 'stars', 'hearts', 'splash', 'crumbs', 'leaves', 'ripple', 'smoke', 'exhaust', 'sparkle', 'bubbles', 'fire', 'notes'];
local at(preset, x, y, settings={}) = particles[preset](preset, { playOnEnable: true } + settings) { position: [x, y] };

{
  kind: 'scene',
  objects: [{ name: 'Camera', tag: 'MainCamera', position: [0, 0, -10], components: [{ type: 'Camera', orthographicSize: 9, background: '#4db8f5' }] }]
           + std.mapWithIndex(function(i, preset) at(preset, i % 5 * 4.2 - 13.5, 5.5 - std.floor(i / 5) * 6), small)
           + [at('confetti', 7, -8), at('fireworks', 11, -3), at('snow', 13, -3, { radius: 2.5 })],
}
