// The wonder airfield's open water: pastel pink and lilac, with a mermaid waving her tail on a rock, a giant shell that
// opens on a pearl, and a swan boat, before candy hills far off.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sea = import 'planes/world/ground/sea.libsonnet';
local art = kit.sheet(import 'planes/wonder/sea/sea.sheet');

local swan(x, z, size) = sea.afloat(art, 'swanBoat', x, z, size, { swanNeck: { components: anim.idle.sway(6, 2.8) } });

{
  // Candy hills with lollipops and a candy cane, a castle on a cloud far off, ice cream mountains with a cherry on
  // top, and sparkles on the waves.
  far: sea.far(art, ['candyHills', 'iceCreamHills'], 'sparkleGlint', {
    farCloudCastle: { components: anim.idle.bob(0.05, 3.4) },
    hillCherry: { components: anim.idle.sway(6, 3) },
  }),
  colors: ['#9b9ce8', '#a9a6ec', '#c7b8f0', '#ffd8ec'],
  stretches: [
    sea.stretch('MermaidRock', 11, [sea.standing(art, 'mermaidRock', -18, 24, 2.8, { mermaid: { components: anim.idle.sway(4, 3) }, mermaidTail: { components: anim.idle.sway(14, 1.6) } }), swan(24, 22, 1.9)]),
    sea.stretch('Shells', 12, [sea.standing(art, 'giantShell', -26, 26, 2.8, { pearl: { components: anim.idle.pulse(0.1, 1.8) } }), swan(4, 21, 1.7), sea.standing(art, 'giantShell', 30, 29, 1.9)]),
  ],
}
