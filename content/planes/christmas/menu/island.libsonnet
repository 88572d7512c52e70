local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  workshop: diorama.thing(art, 'workshop', { wreath: anim.idle.sway(6, 2.2) }),
  tree: diorama.thing(art, 'tree', { treeBody: anim.idle.sway(1.5, 3), treeBalls: anim.idle.sway(3, 2.2), treeStar: anim.idle.pulse(0.12, 1.4) }),
  snowman: diorama.thing(art, 'snowman', { snowmanTop: anim.idle.sway(4, 2.6), snowmanArm: anim.idle.sway(14, 1.2) }),
  gifts: diorama.thing(art, 'gifts', { topGift: anim.idle.bob(0.05, 1.1) }),
  lamp: diorama.thing(art, 'candyLamp', { lampGlow: anim.idle.pulse(0.15, 1.7) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.tree(2.6, 1.3, 0.95),
    things.workshop(-1.2, 1.5, 0.95),
    things.snowman(-3.1, 0.95, 0.8),
    things.lamp(-3.8, 0.75, 0.7),
    things.gifts(3.4, 0.35, 0.75),
    diorama.pine(-3.6, 0.45, 0.55),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'sleigh', 0.1, 0.95, 1.12, {
    sleighFrame: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    sleighBell: anim.idle.sway(20, 0.6),
  }),
}
