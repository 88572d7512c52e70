local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  tower: diorama.thing(art, 'control_tower', { radar: anim.player(4, anim.flip('.', anim.linear([0, 360]))) }),
  hangar: diorama.thing(art, 'hangar'),
  windsock: diorama.thing(art, 'windsock', { sock: anim.idle.sway(9, 1.5) }),
  balloon: diorama.thing(art, 'balloon', { balloon: [anim.idle.bob(0.2, 5), anim.idle.sway(3, 4)] }),
  windmill: diorama.thing(art, 'windmill', { sails: anim.idle.spin(9) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.balloon(0.7, 4.2, 0.72),
    things.windmill(3.05, 1.2, 0.95),
    things.hangar(0.5, 1.45, 1.05),
    things.tower(-2.75, 1.15, 1.08),
    diorama.tree(-3.75, 0.8, 0.6),
    things.windsock(3.55, 0.3, 0.65),
    diorama.bush(-3.55, 0.3, 0.6),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'biplane', 0.1, 0.95, 1.12, {
    biplane: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    propeller: anim.player(0.2, anim.scale('.', y=[1, 0.35, 1])),
  }),
}
