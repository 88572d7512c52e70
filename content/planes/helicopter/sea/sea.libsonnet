// The rescue base's open water: a sunny blue sea with a haze of sand at the horizon, a ferry puffing along, a red and
// white rescue buoy with a duck riding it, and a dinghy rowing, before green fells far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/helicopter/sea/sea.sheet');

local buoy(x, z, size) = sea.afloat(art, 'rescueBuoy', x, z, 1.6 * size, { buoyDuck: { components: anim.idle.sway(10, 1.8) } }, sway=6);

{
  // Green fells under a snowy peak with wind turbines turning and the rescue hut, a mountain whose cable car glides
  // between its pylons, and the sun's bright glints.
  far: sea.far(art, ['rescueFells', 'cableMountain'], 'sunGlint', {
    [rotor]: { components: anim.idle.spin(4) }
    for rotor in ['farRotor1', 'farRotor2', 'farRotor3']
  } + { cableCar: { components: anim.idle.drift(0.8, 8) } }),
  colors: ['#1e86c4', '#2894ca', '#52b4d4', '#f0ecc8'],
  stretches: [
    sea.stretch('Ferry', 13, [sea.afloat(art, 'ferry', -20, 25, 2.1, { ferrySmoke: { components: anim.idle.breathe(0.3, 1.5) } }, sway=1.5), buoy(24, 21, 1.8)]),
    sea.stretch('Rowing', 14, [buoy(-32, 23, 1.7), sea.afloat(art, 'dinghy', 0, 21, 2, { oar: { components: anim.idle.sway(18, 1.6) } }), buoy(30, 28, 1.5)]),
  ],
}
