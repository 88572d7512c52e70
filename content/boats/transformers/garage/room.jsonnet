// The robots' room in the boats' garage: turning gears, a dinosaur's bones on a poster, a robot arm that nods, a big
// battery, a crate of spotted eggs, a giant fern, a toy robot and a rack of parts.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
local turning(seconds) = { big_cog: { components: anim.player(seconds, anim.spin('.')) } };

local furniture = [
  prop('gears', -11.4, 2.8, turning(8)),
  prop('small_gear', -9.6, 3.8, { small_gear: { components: anim.player(5, anim.spin('.', -1)) } }),
  prop('skeleton', -5.6, 2.4),
  prop('robot_arm', 4.4, 5.6, { robot_arm: { components: anim.idle.sway(6, 3.4) } }),
  prop('gears', 7, 2.8, turning(9)),
  prop('skeleton', 12.8, 2.4),
  prop('robot_arm', 19, 5.6, { robot_arm: { components: anim.idle.sway(6, 3.1) } }),
  prop('gears', 24.6, 2.8, turning(7)),
  standing('battery', -11.2, { battery: { components: anim.idle.pulse(0.02, 1.4) } }),
  standing('egg_crate', -8),
  standing('fern_pot', -5, { fern_pot: { components: anim.idle.sway(2, 3.8) } }),
  standing('toy_robot', 5.8, { toy_robot: { components: anim.idle.bob(0.06, 1.6) } }),
  standing('toolrack', 9.2),
  standing('egg_crate', 15.6),
  standing('battery', 21, { battery: { components: anim.idle.pulse(0.02, 1.4) } }),
  standing('fern_pot', 24.6, { fern_pot: { components: anim.idle.sway(2, 3.5) } }),
  standing('toy_robot', 28.4, { toy_robot: { components: anim.idle.bob(0.06, 1.7) } }),
];

[kit.template(kit.object('RobotRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#cfe9d2', '#f1fbef'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/transformers/garage/room')]
