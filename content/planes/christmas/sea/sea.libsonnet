// The winter airfield's open water: cold green-blue, with ice floes, a seal that looks about, and a little red boat
// with its lamp lit, under snowy ridges far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/christmas/sea/sea.sheet');

{
  // Snowy ridges with a cottage whose window glows, a village on its hill with a clock tower and smoking chimneys,
  // and the cold sparkle of the ice on the waves.
  far: sea.far(art, ['snowRidges', 'snowVillage'], 'iceGlint', {
    cottageLight: { components: anim.idle.breathe(0.12, 2.2) },
    chimneySmoke: { components: anim.idle.breathe(0.15, 2.6) },
  }),
  colors: ['#2b8fa6', '#339cb0', '#56b8c4', '#b6e6e8'],
  stretches: [
    sea.stretch('Floes', 3, [sea.afloat(art, 'floe', -32, 26, 2.2, sway=1), sea.afloat(art, 'sealFloe', -8, 21, 2.1, { seal: { components: anim.idle.sway(8, 2.4) } }, sway=1), sea.afloat(art, 'floe', 28, 30, 1.6, sway=1)]),
    sea.stretch('Harbour', 4, [sea.afloat(art, 'iceBoat', -24, 22, 2.1), sea.afloat(art, 'floe', 18, 27, 1.8, sway=1), sea.afloat(art, 'floe', 34, 23, 1.3, sway=1)]),
  ],
}
