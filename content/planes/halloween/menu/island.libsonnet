local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  house: diorama.thing(art, 'house', { houseWindows: anim.idle.pulse(0.06, 1.8), houseBat: [anim.idle.bob(0.1, 1.2), anim.idle.sway(8, 0.8)] }),
  pumpkins: diorama.thing(art, 'pumpkins', { bigPumpkin: anim.idle.breathe(0.04, 1.6), pumpkinFace: anim.idle.pulse(0.08, 1.1) }),
  ghost: diorama.thing(art, 'friendlyGhost', { ghostSheet: [anim.idle.bob(0.15, 2.2), anim.idle.sway(6, 3)] }),
  tree: diorama.thing(art, 'crookedTree', { treeOwl: anim.idle.sway(6, 2.4) }),
  lantern: diorama.thing(art, 'candyLantern', { lanternSwing: anim.idle.sway(8, 1.9) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.ghost(3.2, 1.5, 0.85),
    things.house(0.5, 1.45, 1.05),
    things.tree(-2.9, 1.15, 0.95),
    things.lantern(-3.9, 0.75, 0.7),
    things.pumpkins(3.3, 0.35, 0.7),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'broom', 0.1, 0.95, 1.12, {
    broomFrame: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    broomStars: anim.idle.pulse(0.2, 0.7),
  }),
}
