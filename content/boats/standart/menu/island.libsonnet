local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  lighthouse: diorama.thing(art, 'lighthouse', { beam: anim.player(4, anim.scale('.', x=[1, 0.1, 1])) }),
  boathouse: diorama.thing(art, 'boathouse'),
  hut: diorama.thing(art, 'beach_hut'),
  parasol: diorama.thing(art, 'parasol', { parasol: anim.idle.sway(2) }),
  dolphin: diorama.thing(art, 'dolphin', { dolphin: [anim.idle.sway(12, 2.2), anim.idle.bob(0.15, 2.2)] }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    diorama.tree(-0.9, 1.7, 1.1),
    things.lighthouse(-2.6, 1.1, 1.15),
    things.boathouse(1.6, 1.4, 1.1),
    diorama.palm(3.3, 1.1, 1.05),
    things.hut(3.15, 0.5, 0.8),
    diorama.rock(-3.5, 0.6, 0.9),
    diorama.bush(-1.9, 0.9, 0.8),
    things.parasol(-3.65, -0.15, 0.7),
    diorama.gull(0.2, 5, 0.8),
  ],
  vehicle: kit.object('Afloat', position=[0, -0.85], scale=1.1, children=[
    diorama.put(art, 'steamer', life={ steamer: diorama.afloat() }, children=[
      particles.smoke('Smoke', { sortingOrder: 0, startColor: '#ffffff' }) { position: art.place('funnel_top', 'steamer'), scale: 0.6 },
    ]),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
