local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tower: diorama.thing(art, 'tower', { tower_lights: anim.idle.pulse(0.06, 1.8), tower_beacon: anim.idle.pulse(0.3, 0.9) }),
  dome: diorama.thing(art, 'dome', { dome_tree: anim.idle.sway(3, 3) }),
  spire: diorama.thing(art, 'spire', { spire_ring: [anim.idle.bob(0.08, 2.2), anim.idle.breathe(0.06, 1.4)] }),
  hoverPad: diorama.thing(art, 'hover_pad', { pad: anim.idle.bob(0.12, 2.6) }),
  rocket: diorama.thing(art, 'rocket', { rocket_body: anim.idle.sway(1.5, 2.4) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.tower(-1.7, 1.55, 1.05),
    things.spire(2.4, 1.5, 1.0),
    things.tower(-0.6, 1.5, 0.8),
    things.dome(1.0, 1.35, 0.9),
    things.rocket(-3.2, 1.1, 0.85),
    things.hoverPad(3.5, 0.9, 0.8),
    things.hoverPad(-2.5, 1.2, -0.6),
  ],
  vehicle: diorama.put(art, 'hover', 0, -0.02, 1.2, {
    hover: anim.idle.drift(0.3, 5),
    hover_body: [anim.idle.bob(0.06, 0.8), anim.idle.sway(2, 1.6)],
  }),
}
