local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  rainbow: diorama.thing(art, 'rainbow', { rainbowPuffL: anim.idle.breathe(0.05, 2), rainbowPuffR: anim.idle.breathe(0.05, 2.3) }),
  toadstool: diorama.thing(art, 'toadstool', { toadCap: anim.idle.breathe(0.03, 2.6) }),
  flower: diorama.thing(art, 'bigFlower', { flowerHead: anim.idle.sway(8, 2.2) }),
  castle: diorama.thing(art, 'cloudCastle', { castlePennant: anim.idle.sway(10, 1.3), cloudCastle: anim.idle.bob(0.06, 3) }),
  butterfly: diorama.thing(art, 'butterflyPost', { postButterfly: anim.idle.breathe(0.2, 0.5) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.rainbow(0.4, 1.45, 1.05),
    things.castle(2.9, 2.6, 0.8),
    things.toadstool(-2.7, 1.15, 0.9),
    things.flower(3.2, 1.05, 0.75),
    things.butterfly(-3.9, 0.75, 0.7),
    diorama.bush(-3.5, 0.3, 0.6),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'cloudShip', 0.1, 1.05, 1.15, {
    shipCloud: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    shipProp: anim.player(0.2, anim.scale('.', y=[1, 0.35, 1])),
  }),
}
