local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  house: diorama.thing(art, 'pumpkin_house', { windows: anim.idle.pulse(0.06, 2) }),
  scarecrow: diorama.thing(art, 'scarecrow', { scarecrow_body: anim.idle.sway(4, 3) }),
  bales: diorama.thing(art, 'hay_bales', { little_pumpkin: anim.idle.sway(6, 2.2) }),
  lanterns: diorama.thing(art, 'lantern_string', { lanterns: anim.idle.sway(2, 2.6) }),
  moon: diorama.thing(art, 'moon', { moon: anim.idle.breathe(0.03, 4) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.house(-1.2, 1.45, 0.95),
    things.moon(1.6, 3.0, 0.6),
    things.scarecrow(2.7, 1.1, 0.85),
    things.lanterns(-3.6, 0.95, 0.8),
    things.bales(1.1, 0.9, 0.7),
  ],
  vehicle: diorama.put(art, 'pumpkincar', 0, -0.02, 1.2, {
    pumpkincar: anim.idle.drift(0.2, 5),
    pumpkincar_body: [anim.idle.bob(0.04, 0.6), anim.idle.sway(1.5, 1.1)],
  }),
}
