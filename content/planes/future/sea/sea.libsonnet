// The future airfield's open water: glassy teal, with a yellow submarine at the surface, a raft of solar panels whose
// vane turns in the wind, and a little robot buoy that blinks, before a city of glass far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/future/sea/sea.sheet');

local buoy(x, z, size) = sea.afloat(art, 'buoyBot', x, z, 1.6 * size, { botAntenna: { components: anim.idle.sway(14, 1.4) } }, sway=6);

{
  // Glass towers far off, a dome and a needle whose beacon blinks, a capsule gliding on its rail, a rocket on its launch
  // tower beside radar dishes that turn, and neon glints.
  far: sea.far(art, ['glassTowers', 'launchPad'], 'neonGlint', {
    radarDish: { components: anim.idle.sway(20, 4) },
    radarDish2: { components: anim.idle.sway(20, 5) },
    towerBeacon: { components: anim.idle.pulse(0.3, 1.1) },
    capsule: { components: anim.idle.drift(0.6, 6) },
  }),
  colors: ['#1f9c9a', '#27aaa6', '#4cc4bc', '#c6f4ec'],
  stretches: [
    sea.stretch('Submarine', 7, [sea.afloat(art, 'submarine', -20, 23, 2.2, { periscopeLight: { components: anim.idle.pulse(0.4, 0.9) } }, sway=1.5), buoy(22, 27, 1.8)]),
    sea.stretch('SolarRafts', 8, [sea.afloat(art, 'solarRaft', -28, 25, 2, { raftVane: { components: anim.idle.spin(-3) } }, sway=1), buoy(-4, 21, 1.7), sea.afloat(art, 'solarRaft', 26, 22, 1.7, { raftVane: { components: anim.idle.spin(-4) } }, sway=1)]),
  ],
}
