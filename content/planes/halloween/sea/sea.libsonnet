// The spooky airfield's open water: dusk violet, with a ghost ship whose little ghost waves from the deck, and pumpkins
// and paper lanterns glowing as they float, before dark hills far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/halloween/sea/sea.sheet');

local pumpkin(x, z, size) = sea.afloat(art, 'floatPumpkin', x, z, 1.7 * size, { pumpkinFace: { components: anim.idle.pulse(0.08, 1.1) } }, sway=5);
local lantern(x, z, size) = sea.afloat(art, 'floatLantern', x, z, 1.6 * size, { lanternGlow: { components: anim.idle.breathe(0.25, 1.4) } }, sway=4);

{
  // Dark hills with a crooked house on top whose windows glow, a crooked windmill whose sails turn, bare trees and
  // pumpkins, and moonlight on the waves.
  far: sea.far(art, ['spookyHills', 'spookyMill'], 'moonGlint', {
    houseWindows: { components: anim.idle.breathe(0.1, 1.7) },
    millSails: { components: anim.idle.spin(14) },
  }),
  colors: ['#5b4c9a', '#6656a6', '#8470bd', '#d6b8e0'],
  stretches: [
    sea.stretch('GhostShip', 5, [sea.afloat(art, 'ghostShip', -22, 24, 2.3, { shipGhost: { components: [anim.idle.bob(0.12, 1.6), anim.idle.sway(8, 2.2)] } }), pumpkin(14, 21, 1.9), lantern(30, 27, 1.7)]),
    sea.stretch('Lanterns', 6, [lantern(-34, 25, 1.8), pumpkin(-16, 21, 2.2), lantern(-2, 29, 1.4), pumpkin(24, 23, 1.6), lantern(38, 21, 2)]),
  ],
}
