local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  giraffe: diorama.thing(art, 'giraffe', { giraffe_neck: anim.idle.sway(5, 4) }),
  elephant: diorama.thing(art, 'elephant', { trunk: anim.idle.sway(12, 2.6), ear: anim.idle.breathe(0.1, 1.7) }),
  lion: diorama.thing(art, 'lion', { lion_head: anim.idle.sway(7, 3) }),
  flamingo: diorama.thing(art, 'flamingo', { flamingo: anim.idle.sway(3) }),
  gate: diorama.thing(art, 'gate'),
  acacia: diorama.thing(art, 'acacia', { acacia: anim.idle.sway(1.2, 5) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.acacia(2.5, 1.4, 1.15),
    things.gate(-0.1, 1.5, 1.15),
    things.giraffe(-2.95, 1, 1.05),
    things.elephant(2.9, 0.85, -0.9),
    diorama.fern(-3.8, 0.5, 0.5),
    things.lion(-2.85, 0.05, 0.8),
    things.flamingo(3.7, -0.45, -0.8),
    diorama.tuft(2.5, 0.05),
  ],
  vehicle: diorama.put(art, 'jeep', 0, -0.02, 1.02, {
    jeep: anim.idle.drift(0.2, 5),
    jeep_body: [anim.idle.bob(0.04, 0.6), anim.idle.sway(1, 1.1)],
    rear_wheel: anim.idle.spin(-1.7),
    front_wheel: anim.idle.spin(-1.7),
  }),
}
