local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tree: diorama.thing(art, 'tree', { tree_lights: anim.idle.pulse(0.08, 1.2), star: anim.idle.sway(6, 2.2) }),
  cabin(x, y, scale=1): diorama.put(art, 'cabin', x, y, scale, children=[
    particles.smoke('Chimney', { sortingOrder: 0, startColor: '#ffffff' }) { position: [0.8, 3.4], scale: 0.5 },
  ]),
  snowman: diorama.thing(art, 'snowman', { snowman: anim.idle.breathe(0.03, 2), snowman_arm: anim.idle.sway(10, 1.6) }),
  presents(x, y, scale=1): diorama.put(art, 'presents', x, y, scale, children=[
    particles.sparkle('Glitter', { sortingOrder: 0, radius: 0.6 }) { position: [0, 1] },
  ]),
  penguin: diorama.thing(art, 'penguin', { penguin: anim.idle.sway(4, 1.4), flipper: anim.idle.sway(14, 0.9) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.tree(-2.5, 1, 1.1),
    things.cabin(0.6, 1, 0.95),
    things.snowman(3, 0.8, 1),
    things.presents(-3.7, -0.2, 0.8),
    things.penguin(3.9, -0.4, -0.85),
    particles.snow('Flurry', { sortingOrder: 3, radius: 5, rateOverTime: 3 }) { position: [0, 6] },
  ],
  vehicle: kit.object('Afloat', position=[0.55, -0.85], scale=1.08, children=[
    diorama.put(art, 'sleigh_boat', life={ sleigh_boat: diorama.afloat(), bell: anim.idle.sway(12, 0.9) }),
    art.object('wash', components=anim.idle.drift(0.08, 2)),
  ]),
}
