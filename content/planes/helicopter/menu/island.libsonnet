local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  peaks: diorama.thing(art, 'peaks'),
  station: diorama.thing(art, 'rescue_station', { beacon: anim.idle.pulse(0.2, 0.7) }),
  turbine: diorama.thing(art, 'turbine', { blades: anim.idle.spin(-5) }),
  goat: diorama.thing(art, 'goat', { goat_head: anim.idle.sway(10, 2.4) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.peaks(-0.6, 1.35, 1.08),
    things.turbine(3.1, 1.2),
    diorama.pine(-3.65, 0.85, 0.95),
    things.station(3, 0.6, 0.8),
    diorama.pine(-3, 0.55, 0.65),
    things.goat(-2.5, 0.05, 0.75),
    diorama.flower(2.7, 0, 0.6),
  ],
  vehicle: diorama.put(art, 'helicopter', 0.35, 1, 1.05, {
    helicopter: [anim.idle.bob(0.22, 2.6), anim.idle.sway(3, 3.4)],
    rotor: anim.player(0.24, anim.scale('.', x=[1, 0.3, 1])),
    tail_rotor: anim.idle.spin(0.4),
  }),
}
