local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  peak: diorama.thing(art, 'peak', { waterfall: anim.idle.breathe(0.02, 1.6) }),
  hut: diorama.thing(art, 'hut', { hut_window: anim.idle.pulse(0.08), hut_smoke: anim.idle.bob(0.1, 2.2) }),
  cablecar: diorama.thing(art, 'cablecar', { gondola: anim.idle.sway(4, 3) }),
  crystal: diorama.thing(art, 'crystal', { crystal_shine: anim.idle.pulse(0.3, 1.4) }),
  pine: diorama.thing(art, 'pine', { pine_top: anim.idle.sway(1.5, 3.8) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.peak(-0.6, 1.5, 1.0),
    things.cablecar(-3.0, 1.0, 0.8),
    things.hut(2.5, 1.35, 0.85),
    things.crystal(-1.7, 0.75, 0.8),
    things.pine(3.55, 1.0, 0.8),
    things.pine(-3.85, 0.55, 0.6),
  ],
  vehicle: diorama.put(art, 'bobsleigh', 0.7, -0.15, 0.95, {
    bobsleigh: anim.idle.drift(0.2, 5),
    bob_body: [anim.idle.bob(0.04, 0.6), anim.idle.sway(1.5, 1.1)],
  }),
}
