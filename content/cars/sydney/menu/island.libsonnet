// The harbour city in the menu: terrace houses, a gum tree with its koala, a lifeguard tower and a boat in the bay.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  terraces: diorama.thing(art, 'terraces', { terrace_lights: anim.idle.pulse(0.05, 2.2) }),
  gumTree: diorama.thing(art, 'gum_tree', { gum_leaves: anim.idle.sway(2, 3.6), koala: anim.idle.bob(0.05, 2.4) }),
  lifeTower: diorama.thing(art, 'life_tower', { tower_flag: anim.idle.sway(8, 1.2) }),
  sailboat: diorama.thing(art, 'sailboat', { sailboat: diorama.afloat(4) }),
  surfboards: diorama.thing(art, 'surfboards', { surfboards: anim.idle.sway(1.5, 3) }),
  umbrella: diorama.thing(art, 'umbrella', { umbrella_top: anim.idle.sway(4, 2.8) }),
  kookaburra: diorama.thing(art, 'kookaburra', { bird: anim.idle.bob(0.04, 1.6) }),
  lamp: diorama.thing(art, 'palm_lamp', { lamp_glow: anim.idle.pulse(0.1, 1.8) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.terraces(-1.0, 2.25, 0.9),
    things.gumTree(2.0, 2.0, 0.95),
    things.lifeTower(-3.0, 1.45, 0.85),
    diorama.palm(3.3, 1.3, 0.7),
    things.umbrella(2.6, 0.55, 0.7),
    things.surfboards(-3.5, 0.7, 0.8),
    things.kookaburra(-2.0, 0.3, 0.7),
    things.lamp(1.0, 0.25, 0.6),
    diorama.flower(3.1, 0.1, 0.7),
  ],
  vehicle: diorama.put(art, 'car', -0.1, -0.02, 1.08, {
    car: anim.idle.drift(0.3, 5),
    car_body: anim.idle.bob(0.03, 0.45),
    rear_wheel: anim.idle.spin(-1.4),
    front_wheel: anim.idle.spin(-1.4),
  }, particles.exhaust('Exhaust', { sortingOrder: 0 }) { position: [-1.9, 0.5], scale: 0.7 }),
}
