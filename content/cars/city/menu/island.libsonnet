local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  clockTower: diorama.thing(art, 'clock_tower', { clock_hand: anim.idle.spin(-12) }),
  flats: diorama.thing(art, 'flats'),
  house: diorama.thing(art, 'house'),
  shop: diorama.thing(art, 'ice_cream_shop', { cone: anim.idle.sway(8, 2) }),
  bigWheel: diorama.thing(art, 'big_wheel', { rim: anim.idle.spin(24, phase=0) } + {
    ['cabin' + i]: anim.idle.spin(-24, phase=0)
    for i in std.range(0, 7)
  }),
  trafficLight: diorama.thing(art, 'traffic_light', { green_lamp: anim.idle.pulse(0.18) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.bigWheel(2.35, 1.4, 1.05),
    things.flats(-1.65, 1.5, 1.05),
    things.clockTower(0.05, 1.4),
    things.house(-2.95, 1.1, 0.85),
    things.shop(2.6, 0.95, 0.8),
    diorama.tree(-3.85, 0.6, 0.65),
    diorama.bush(3.7, 0.55, 0.7),
    things.trafficLight(2.75, -0.05, 0.75),
    diorama.flower(-2.9, 0, 0.7),
    diorama.tulip(-3.2, 0.1, 0.7),
  ],
  vehicle: diorama.put(art, 'car', -0.1, -0.02, 1.08, {
    car: anim.idle.drift(0.3, 5),
    car_body: anim.idle.bob(0.03, 0.45),
    rear_wheel: anim.idle.spin(-1.4),
    front_wheel: anim.idle.spin(-1.4),
  }, particles.exhaust('Exhaust', { sortingOrder: 0 }) { position: [-1.9, 0.5], scale: 0.7 }),
}
