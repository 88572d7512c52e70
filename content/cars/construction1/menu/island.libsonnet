local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  crane: diorama.thing(art, 'crane', {
    crane_jib: anim.idle.sway(3, 6.5),
    crane_hook: anim.idle.sway(5, 2.3),
  }),
  house: diorama.thing(art, 'house'),
  sandHeap: diorama.thing(art, 'sand_heap', { sand_heap: anim.idle.breathe(0.02, 2.6) }),
  cone: diorama.thing(art, 'cone'),
  gearSign: diorama.thing(art, 'gear_sign', { gear_sign_gear: anim.idle.spin(6) }),
  pipes: diorama.thing(art, 'pipes'),
  dune: diorama.thing(art, 'dune'),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.crane(-1.2, 1.25, 0.72),
    things.house(1.6, 1.35, 0.95),
    things.sandHeap(-3.2, 0.75, 0.9),
    things.pipes(3.6, 0.55, 0.8),
    things.cone(-2.1, 0.15, 0.8),
    things.gearSign(3.7, 1.25, 0.7),
    things.cone(2.6, -0.1, 0.7),
  ],
  vehicle: diorama.put(art, 'digger', 0.1, 0.02, 1.0, {
    digger: anim.player(4.5, [anim.move('.', x=[[0, -0.6], [0.45, 0.6], [0.55, 0.6], [1, -0.6]])]),
    digger_body: anim.idle.bob(0.03, 0.6),
    digger_arm: anim.idle.sway(8, 1.8),
    digger_wheels: anim.idle.bob(0.012, 0.25),
  }),
}
