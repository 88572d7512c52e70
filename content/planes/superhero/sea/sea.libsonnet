// The heroes' harbour: a deep cobalt bay with an orange rescue boat whose lights flash, a lighthouse on its rock, and
// buoys with a star on top, under the city's skyline far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/superhero/sea/sea.sheet');

local buoy(x, z, size) = sea.afloat(art, 'heroBuoy', x, z, 1.6 * size, { buoyStar: { components: anim.idle.spin(5) } }, sway=6);

{
  // The city over the bay, its tower's star shining and cranes at the quay, a bridge to the far shore with a caped
  // statue on its hill, and golden glints on the waves.
  far: sea.far(art, ['harbourCity', 'heroBridge'], 'goldGlint', {
    cityStar: { components: anim.idle.pulse(0.15, 1.6) },
    bridgeLights: { components: anim.idle.breathe(0.25, 1.4) },
  }),
  colors: ['#2a5cbc', '#336ac8', '#5a8edc', '#bcd6f6'],
  stretches: [
    sea.stretch('Rescue', 9, [sea.afloat(art, 'rescueBoat', -22, 22, 2.2, { rescueLight: { components: anim.idle.pulse(0.2, 0.5) } }), buoy(10, 26, 1.7), buoy(32, 21, 1.9)]),
    sea.stretch('Lighthouse', 10, [buoy(-30, 23, 1.6), sea.standing(art, 'rockLighthouse', 6, 28, 2.2, { lighthouseLamp: { components: anim.idle.pulse(0.35, 1.4) } }), buoy(36, 27, 1.5)]),
  ],
}
