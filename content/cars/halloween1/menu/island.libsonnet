local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  treehouse: diorama.thing(art, 'treehouse', { windows: anim.idle.pulse(0.06, 2.2), treehouse: anim.idle.sway(1, 4.4) }),
  ghost: diorama.thing(art, 'ghost', { ghost_body: [anim.idle.bob(0.12, 2.6), anim.idle.sway(4, 3.1)] }),
  toadstools: diorama.thing(art, 'toadstools', { toadstool_cap: anim.idle.sway(4, 2.7) }),
  lantern: diorama.thing(art, 'lantern', { lantern_glow: [anim.idle.pulse(0.1), anim.idle.sway(6, 2.2)] }),
  moon: diorama.thing(art, 'moon', { moon: anim.idle.breathe(0.03, 4) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.treehouse(-1.7, 1.5, 0.9),
    things.moon(2.3, 3.6, 0.5),
    things.lantern(-3.5, 0.95, 0.8),
    things.toadstools(0.9, 1.4, 0.7),
    things.ghost(3.1, 1.5, 0.7),
    things.toadstools(-3.0, 0.5, -0.55),
  ],
  vehicle: diorama.put(art, 'ghostcar', 0, -0.02, 1.2, {
    ghostcar: anim.idle.drift(0.2, 5),
    ghostcar_body: [anim.idle.bob(0.04, 0.6), anim.idle.sway(1.5, 1.1)],
  }),
}
