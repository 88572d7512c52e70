local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tower: diorama.thing(art, 'tower', { flag: anim.idle.sway(8, 1.3) }),
  // The heroes' dome throws its star into the sky, now brighter, now softer.
  hq: diorama.thing(art, 'hq', { beam: [anim.idle.sway(6, 3.4), anim.idle.pulse(0.06, 1.6)] }),
  crystal(x, y, scale=1): diorama.put(art, 'crystal', x, y, scale, children=[
    particles.sparkle('Glitter', { sortingOrder: 0, radius: 0.6 }) { position: [0, 1] },
  ]),
};

{
  things: things,
  diorama: [
    art.object('land'),
    diorama.tree(-3.2, 0.9, 1),
    things.tower(-1.8, 1.1, 1.1),
    things.hq(1.9, 1.1, 1),
    things.tower(0.2, 1.5, -0.7),
    things.crystal(3.6, 0.5, 0.8),
    diorama.bush(-0.6, 0.8, 0.8),
    diorama.flower(-3.7, 0.4, 0.8),
  ],
  vehicle: kit.object('Afloat', position=[0, -0.85], scale=1.1, children=[
    diorama.put(art, 'cruiser', life={ cruiser: diorama.afloat() }),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
