// The big city in the menu: towers round an avenue, a bridge off its quay, and a carousel in its park.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  starTower: diorama.thing(art, 'star_tower', { tower_star: anim.idle.pulse(0.16, 1.3) }),
  crownTower: diorama.thing(art, 'crown_tower', { crown_lights: anim.idle.pulse(0.12, 0.9) }),
  brickFlats: diorama.thing(art, 'brick_flats', { water_tank: anim.idle.sway(2, 3.4) }),
  bridge: diorama.thing(art, 'bridge', { bridge_lights: anim.idle.pulse(0.08, 1.6) }),
  carousel: diorama.thing(art, 'carousel', {
    carousel_roof: anim.idle.sway(3, 2.2),
    horse_a: anim.idle.bob(0.12, 1.1),
    horse_b: anim.idle.bob(0.12, 1.1, phase=0.5),
  }),
  foodCart: diorama.thing(art, 'food_cart', { umbrella: anim.idle.sway(5, 2.6) }),
  streetLamp: diorama.thing(art, 'street_lamp', { lamp_glow: anim.idle.pulse(0.1, 1.8) }),
  trafficLight: diorama.thing(art, 'traffic_light', { walk_lamp: anim.idle.pulse(0.18) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.bridge(3.1, 1.0, 0.75),
    things.crownTower(-1.5, 1.55, 0.95),
    things.starTower(0.15, 1.6, 0.95),
    things.brickFlats(1.7, 1.45, 0.95),
    things.carousel(-3.0, 1.05, 0.8),
    diorama.tree(-3.9, 0.6, 0.65),
    things.foodCart(2.55, 0.55, 0.7),
    things.streetLamp(-2.2, 0.2, 0.7),
    diorama.bush(3.6, 0.45, 0.6),
    things.trafficLight(2.95, -0.1, 0.75),
    diorama.flower(-3.1, 0, 0.7),
  ],
  vehicle: diorama.put(art, 'car', -0.1, -0.02, 1.08, {
    car: anim.idle.drift(0.3, 5),
    car_body: anim.idle.bob(0.03, 0.45),
    rear_wheel: anim.idle.spin(-1.4),
    front_wheel: anim.idle.spin(-1.4),
  }, particles.exhaust('Exhaust', { sortingOrder: 0 }) { position: [-1.9, 0.5], scale: 0.7 }),
}
