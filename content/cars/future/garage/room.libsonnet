// The workshop of tomorrow: panels that glow at the foot of its walls and rivets of light, round portholes onto the
// towers of the city, a floating shelf, a ring of light for a clock, a board of circuits, a robot arm and a pot of
// glowing leaves; a strip of lights, a screen with a drawing of the road, a planet that hangs from the ceiling, a
// charging post, a helper robot and crates.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local clock(x, y) = prop(own, 'ring_clock', x, y, { ring_hand: { components: [anim.idle.spin(-20)] } });
local arm(x, seconds) = standing(own, 'robot_arm', x, { arm_upper: { components: [anim.idle.sway(6, seconds)] } });
local plant(x, seconds) = standing(own, 'glow_plant', x, { glow_leaves: { components: [anim.idle.sway(3, seconds)] } });
local lab = [
  prop(own, 'float_shelf', -11.6, 2.6),
  prop(own, 'porthole', -6.2, 0.95),
  clock(0, 3.55),
  prop(own, 'circuit_board', 6.4, 2.85),
  prop(own, 'float_shelf', 14, 2.6),
  prop(own, 'porthole', 18, 0.95),
  prop(own, 'circuit_board', 27, 2.85),
  clock(31.6, 3.3),
  arm(-11.4, 2.6),
  plant(-8.6, 3.2),
  arm(14.6, 3.1),
  plant(20.8, 2.8),
  arm(32.4, 2.9),
];

room.room({
  decor: [own.object('light_rivet', place, -5, 'Background', [1, 1, 1, 0.4]) for place in [[-13, 4], [-9.6, 1.6], [-2.9, 3.3], [2.2, 2.1], [8.9, 1.8], [13.6, 3.9], [19.6, 1.9], [24, 3.8], [31, 1.8], [36, 3.9]]],
  panelling: room.panelling(own.sprite('glow_panel'), self.boards),
  wall: '#e6ecfb',
  wallTop: '#f6f8ff',
  boards: '#c9d3ee',
  bench: '#35b6e8',
}, [
  prop(own, 'light_strip', -3, 5.6, { strip_lights: { components: [anim.idle.pulse(0.12, 1.1)] } }),
  prop(own, 'light_strip', 15, 5.6, { strip_lights: { components: [anim.idle.pulse(0.12, 1.4)] } }),
  prop(own, 'planet_lamp', 10.8, 5.4, { planet_lamp: { components: [anim.idle.sway(5, 3.2)] } }),
  prop(own, 'screen', 22.6, 4.2, { screen_picture: { components: [anim.idle.breathe(0.03, 2)] } }),
  standing(own, 'charger', 5.4, { charge_bars: { components: [anim.idle.pulse(0.15, 0.9)] } }),
  standing(own, 'helper_bot', 11.8, { bot_head: { components: [anim.idle.sway(6, 2.4)] } }),
  standing(own, 'crate_stack', 25),
  standing(own, 'charger', 29.8, { charge_bars: { components: [anim.idle.pulse(0.15, 1.1)] } }),
], lab)
