local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';

local art = kit.sheet(import 'diorama.sheet');

// Each is placed by (x, y, scale).
local things = {
  dome: diorama.thing(art, 'dome', { domeBeacon: anim.idle.pulse(0.2, 0.9) }),
  tower: diorama.thing(art, 'tower', { towerRing: anim.idle.bob(0.08, 1.6), towerLight: anim.idle.pulse(0.15, 1.1) }),
  robot: diorama.thing(art, 'robot', { robotArm: anim.idle.sway(16, 1.1), robotHead: anim.idle.sway(5, 2.3) }),
  pad: diorama.thing(art, 'launchPad', { padRocket: anim.idle.bob(0.04, 0.5) }),
  post: diorama.thing(art, 'lightPost', { postLight: anim.idle.pulse(0.12, 1.5) }),
};

{
  things: things,
  diorama: [
    art.object('land'),
    things.tower(-2.5, 1.25, 1),
    things.dome(1.6, 1.5, 1),
    things.pad(3.5, 1.05, 0.8),
    things.post(-3.9, 0.75, 0.7),
    things.robot(3.4, 0.35, 0.6),
    kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.45], scale=1.6),
  ],
  vehicle: diorama.put(art, 'hoverJet', 0.1, 1.05, 1.2, {
    jetFrame: [anim.idle.bob(0.2, 2.8), anim.idle.sway(4, 3.6)],
    jetGlow: anim.idle.pulse(0.2, 0.3),
  }),
}
