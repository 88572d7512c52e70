local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  fireHoop: diorama.thing(art, 'fire_hoop', { flames: [anim.idle.spin(14), anim.idle.pulse(0.04, 0.5)] }),
  mesa: diorama.thing(art, 'mesa'),
  ramp: diorama.thing(art, 'ramp'),
  cactus: diorama.thing(art, 'cactus', { cactus: anim.idle.breathe() }),
  tyres: diorama.thing(art, 'tyres'),
  flag: diorama.thing(art, 'race_flag', { cloth: [anim.idle.sway(5, 1.2), anim.idle.breathe(0.1, 0.8)] }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.mesa(-2.1, 1.3, 1.15),
    things.flag(0.1, 1.7, 1.35),
    things.fireHoop(2.65, 1.2),
    things.ramp(-2.6, 0.45, 0.8),
    things.cactus(-3.75, 0.65, 0.85),
    things.tyres(3.45, 0.4, 0.95),
    diorama.rock(-3.7, -0.65, 0.6),
  ],
  vehicle: diorama.put(art, 'truck', 0.1, 0.12, 1.02, {
    truck: anim.player(4, [anim.turn('.', [[0, 0], [0.5, 0], [0.62, 13], [0.78, 10], [0.86, 0], [1, 0]]), anim.move('.', y=[[0, 0], [0.5, 0], [0.62, 0.27], [0.78, 0.2], [0.86, 0], [1, 0]])]),
    truck_body: anim.idle.bob(0.06, 0.7),
    rear_wheel: anim.idle.spin(-2),
    front_wheel: anim.idle.spin(-2),
  }),
}
