local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  rockFace: diorama.thing(art, 'rock_face', { crystals: anim.idle.pulse(0.08, 1.6) }),
  crusher: diorama.thing(art, 'crusher', { crusher_gear: anim.idle.spin(-4) }),
  lampPost: diorama.thing(art, 'lamp_post', { post_lamp: anim.idle.sway(6, 2.4) }),
  boulders: diorama.thing(art, 'boulders'),
  pine: diorama.thing(art, 'pine', { pine: anim.idle.sway(1.5, 4) }),
  hills: diorama.thing(art, 'hills'),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.rockFace(-1.4, 1.3, 0.95),
    things.crusher(1.7, 1.2, 0.85),
    things.pine(-3.6, 0.9, 0.8),
    things.pine(-2.9, 1.35, 0.6),
    things.lampPost(3.7, 0.8, 0.8),
    things.boulders(-2.4, 0.1, 0.8),
    things.boulders(2.9, -0.05, 0.6),
  ],
  vehicle: diorama.put(art, 'loader', 0.1, 0.02, 1.0, {
    loader: anim.player(5, [anim.move('.', x=[[0, 0.7], [0.45, -0.7], [0.55, -0.7], [1, 0.7]])]),
    loader_body: anim.idle.bob(0.03, 0.5),
    loader_bucket: anim.idle.sway(7, 1.6),
    loader_wheels: anim.idle.bob(0.012, 0.25),
  }),
}
