local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  // Its gondolas turn back as the rim turns, so that they hang level.
  bigWheel: diorama.thing(art, 'big_wheel', { rim: anim.idle.spin(18, phase=0) } + {
    ['cabin' + i]: anim.idle.spin(-18, phase=0)
    for i in std.range(0, 7)
  }),
  tent: diorama.thing(art, 'tent', { tent_flag: anim.idle.sway(10, 1.2) }),
  helterSkelter: diorama.thing(art, 'helter_skelter', { helter_skelter: anim.idle.breathe(0.02, 3.2) }),
  balloons: diorama.thing(art, 'balloons', { balloon_bunch: [anim.idle.sway(6, 2.6), anim.idle.bob(0.06, 1.9)] }),
  carousel: diorama.thing(art, 'carousel', { horses: anim.idle.bob(0.05, 0.9) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.bigWheel(1.9, 1.5, 1.1),
    things.tent(-1.6, 1.45, 0.95),
    things.helterSkelter(-3.3, 1.2, 0.85),
    things.carousel(0.1, 1.25, 0.8),
    things.balloons(3.6, 0.7, 0.8),
    things.balloons(-2.6, 0.35, -0.7),
    diorama.flower(2.9, 0.05, 0.7),
    diorama.tulip(-3.6, 0.2, 0.7),
  ],
  vehicle: diorama.put(art, 'teacup', 0, -0.02, 1.2, {
    teacup: anim.idle.drift(0.25, 5),
    teacup_body: [anim.idle.bob(0.04, 0.5), anim.idle.sway(3, 1.3)],
  }),
}
