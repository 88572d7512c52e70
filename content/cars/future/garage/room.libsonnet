// The workshop of tomorrow: a strip of lights, a screen with a drawing of the road, a planet that hangs from the
// ceiling, a charging post, a helper robot and crates.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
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
])
