local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  peak: diorama.thing(art, 'peak'),
  // Its trolley runs along the boom and back with a container, all day long.
  crane: diorama.thing(art, 'crane', { trolley: anim.player(6, anim.move('.', x=[[0, 0], [0.45, -2.6], [0.55, -2.6], [1, 0]])) }),
  shed: diorama.thing(art, 'shed'),
  boxes: diorama.thing(art, 'boxes'),
};

{
  things: things,
  diorama: [
    things.peak(-1.2, 1.2, 1.2),
    art.object('land'),
    diorama.pine(-3.7, 0.9, 1.1),
    things.crane(2.3, 1.2, 0.95),
    things.shed(-2.5, 0.9, 1),
    things.boxes(0, 1.05, 0.9),
    diorama.pine(-0.9, 0.9, 0.8),
    diorama.gull(-1.4, 4.3, 0.8),
  ],
  vehicle: kit.object('Afloat', position=[0, -0.85], scale=1.1, children=[
    diorama.put(art, 'freighter', life={ freighter: diorama.afloat() }, children=[
      particles.smoke('Smoke', { sortingOrder: 0, startColor: '#ffffff' }) { position: art.place('funnel_top', 'freighter'), scale: 0.6 },
    ]),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
