local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  volcano(x, y, scale=1): diorama.put(art, 'volcano', x, y, scale, children=[
    particles.smoke('Smoke', { sortingOrder: 0, startColor: '#fbeef5' }) { position: art.place('crater_top', 'volcano'), scale: 0.8 },
  ]),
  longneck: diorama.thing(art, 'longneck', { longneck: [anim.idle.sway(3, 3.4), anim.idle.breathe(0.03, 2.2)] }),
  beacon: diorama.thing(art, 'beacon', { light: anim.idle.pulse(0.2, 1.2) }),
  eggs: diorama.thing(art, 'eggs', { eggs: anim.idle.sway(2, 1.8) }),
};

{
  things: things,
  diorama: [
    things.volcano(-0.6, 1.3, 1.05),
    art.object('land'),
    diorama.palm(-3.6, 0.9, -1.1),
    things.beacon(-2.2, 0.9, 1),
    things.longneck(2.4, 0.9, 0.9),
    diorama.fern(0.7, 0.7, 0.7),
    things.eggs(-0.6, 0.6, 0.8),
    diorama.fern(3.9, 0.5, 0.55),
  ],
  vehicle: kit.object('Afloat', position=[0, -0.85], scale=1.1, children=[
    diorama.put(art, 'robo', life={ robo: diorama.afloat() }),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
