local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tree: diorama.thing(art, 'tree', { lights: anim.idle.pulse(0.12), top_star: anim.idle.sway(8, 2.4) }),
  house: diorama.thing(art, 'house', { windows: anim.idle.pulse(0.06) }),
  snowman: diorama.thing(art, 'snowman', { snowman_top: anim.idle.sway(5, 2.8) }),
  skater: diorama.thing(art, 'skater', { skater: anim.idle.drift(0.3, 3) }),
  lamp: diorama.thing(art, 'lamp', { lamp_glow: anim.idle.pulse(0.1) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.house(-2.6, 1.45, 1.0),
    things.tree(0.1, 1.5, 1.1),
    things.lamp(-1.1, 1.25, 0.85),
    things.snowman(2.85, 1.05, 0.85),
    things.skater(1.2, 0.8, 0.8),
    things.house(-3.6, 0.6, -0.7),
  ],
  vehicle: diorama.put(art, 'sleigh', 0, -0.02, 1.2, {
    sleigh: anim.idle.drift(0.2, 5),
    sleigh_body: [anim.idle.bob(0.04, 0.6), anim.idle.sway(1.5, 1.1)],
  }),
}
