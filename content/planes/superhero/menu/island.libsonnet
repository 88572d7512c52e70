local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tower: diorama.thing(art, 'heroTower', { towerStar: [anim.idle.pulse(0.1, 1.2), anim.idle.sway(6, 2.8)] }),
  statue: diorama.thing(art, 'statue', { statueCape: anim.idle.sway(6, 1.4) }),
  searchlight: diorama.thing(art, 'searchlight', { lightBeam: anim.idle.sway(18, 3.2) }),
  crates: diorama.thing(art, 'crates', { crateStar: anim.idle.pulse(0.15, 1) }),
  flag: diorama.thing(art, 'flagPost', { flagCloth: anim.idle.sway(8, 1.2) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.searchlight(-0.6, 1.4, 0.8),
    things.tower(2.2, 1.35, 0.95),
    things.statue(-2.9, 1.1, 0.95),
    things.flag(-3.9, 0.75, 0.7),
    things.crates(3.6, 0.35, 0.7),
    diorama.tree(-1.9, 1.25, 0.55),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'capeJet', 0.1, 1.05, 1.2, {
    capeFrame: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    capeFlap: anim.idle.sway(10, 0.6),
  }),
}
