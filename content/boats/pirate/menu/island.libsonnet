local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  skullRock: diorama.thing(art, 'skull_rock'),
  lookout: diorama.thing(art, 'lookout'),
  chest(x, y, scale=1): diorama.put(art, 'chest', x, y, scale, children=[
    particles.sparkle('Glitter', { sortingOrder: 0, radius: 0.6 }) { position: [0, 1] },
  ]),
  parrot: diorama.thing(art, 'parrot', { parrot: anim.idle.sway(8, 1.6) }),
  tentacle: diorama.thing(art, 'tentacle', { tentacle: [anim.idle.sway(5, 2.4), anim.idle.breathe(0.08, 1.9)] }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    diorama.palm(-3.6, 0.9, -1.1),
    things.skullRock(-2.1, 1, 1.12),
    things.lookout(3.1, 1, 1.05),
    things.parrot(3.1, 4.85, -0.75),
    diorama.fern(3.9, 0.5, 0.55),
    things.chest(-3.4, -0.2, 0.95),
    things.tentacle(3.5, -0.9, -0.7),
  ],
  vehicle: kit.object('Afloat', position=[0.55, -0.85], scale=1.08, children=[
    diorama.put(art, 'galleon', life={
      galleon: diorama.afloat(),
      main_sail: anim.idle.breathe(0.04, 2),
      jolly_flag: anim.idle.sway(7, 1.1),
    }),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
