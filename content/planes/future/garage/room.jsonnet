// The airfield of tomorrow's room in the planes' hangar is a spaceport bay: portholes on a ringed planet, a radar
// screen, glowing light bars, a robot arm, fuel cells, a model rocket and a little helper robot.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('SpaceBayRoom', 'planes/future/garage/room', ['#cdeef0', '#f0fcfc'], ['#a9c8d0', '#35c8c0'], [
  prop('porthole', -6.2, 0.55),
  prop('neon_bar', 0.2, 5.2, idle('neon_bar', anim.idle.pulse(0.03, 1.6))),
  prop('radar_screen', 6.6, 2.2, idle('radar_screen', anim.idle.breathe(0.02, 2))),
  prop('porthole', 17.6, 0.55),
  prop('neon_bar', 23.6, 5.2, idle('neon_bar', anim.idle.pulse(0.03, 1.8))),
  prop('neon_bar', -12.6, 5.2, idle('neon_bar', anim.idle.pulse(0.03, 1.7))),
  standing('robot_arm', -11, idle('robot_arm', anim.idle.sway(3, 3.2))),
  standing('fuel_cells', -2.6, idle('fuel_cells', anim.idle.pulse(0.02, 1.4))),
  standing('model_rocket', 5.2),
  standing('helper_bot', 12.4, idle('helper_bot', anim.idle.bob(0.08, 2))),
  standing('robot_arm', 21.2, idle('robot_arm', anim.idle.sway(-3, 3.5))),
  standing('fuel_cells', 23.8, idle('fuel_cells', anim.idle.pulse(0.02, 1.5))),
])
