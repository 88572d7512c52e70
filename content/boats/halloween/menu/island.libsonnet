local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  cottage(x, y, scale=1): diorama.put(art, 'cottage', x, y, scale, children=[
    particles.smoke('Chimney', { sortingOrder: 0, startColor: '#e8e0ff' }) { position: [0.82, 3.9], scale: 0.5 },
  ]),
  ghost: diorama.thing(art, 'ghost', { ghost: [anim.idle.bob(0.2, 2.2), anim.idle.sway(4, 2.9)] }),
  pumpkins: diorama.thing(art, 'pumpkin_pile', { pumpkin_pile: anim.idle.breathe(0.03, 1.8) }),
  lantern(x, y, scale=1): diorama.put(art, 'lantern_post', x, y, scale, { light: anim.idle.sway(6, 2.4) }, children=[
    particles.sparkle('Glow', { sortingOrder: 0, radius: 0.4 }) { position: [0.8, 2.8] },
  ]),
  bat: diorama.thing(art, 'bat', { bat: anim.idle.bob(0.25, 1.7), wings: anim.player(0.5, anim.scale('.', y=[1, 0.5, 1])) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.cottage(-2.6, 1, 1.05),
    things.lantern(0.6, 1, 0.85),
    things.ghost(2.6, 2.3, 1),
    things.pumpkins(3.4, 0.6, 0.85),
    things.bat(-0.6, 5.2, 0.8),
    things.pumpkins(-3.9, -0.3, -0.6),
  ],
  vehicle: kit.object('Afloat', position=[0.55, -0.85], scale=1.08, children=[
    diorama.put(art, 'pumpkin_boat', life={
      pumpkin_boat: diorama.afloat(),
      paddle: anim.player(3, anim.turn('.', anim.linear([0, -360]))),
      lamp: anim.idle.sway(8, 1.8),
    }),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
