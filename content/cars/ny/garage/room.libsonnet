// The big city's workshop: lilac walls, a window onto the towers at dusk, a star sign whose bulbs blink, signposts,
// a parking meter and a hydrant.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing, plant = room.plant;

room.room({
  wall: '#ddd6f3',
  wallTop: '#f0ecff',
  boards: '#bcb2e8',
  floor: '#eadfcb',
  bench: '#5d6fc8',
}, [
  standing(own, 'signpost', 4.4, { signpost: { components: [anim.idle.sway(1.5, 3.6)] } }),
  prop(own, 'skyline_window', 10.6, 4.6),
  standing(own, 'meter', 12.6),
  prop(own, 'star_sign', 22.8, 5.3, { sign_bulbs: { components: [anim.idle.blink(0.9)] } }),
  standing(own, 'hydrant', 24.4, { hydrant: { components: [anim.idle.breathe(0.02, 3)] } }),
  standing(own, 'meter', 29.8),
], own=[
  prop(own, 'skyline_window', -6.2, 4.6),
  prop(own, 'skyline_window', 17.6, 4.6),
  prop(own, 'star_sign', 0.4, 5.3, { sign_bulbs: { components: [anim.idle.blink(1.1)] } }),
  standing(own, 'hydrant', -11.2, { hydrant: { components: [anim.idle.breathe(0.02, 3.3)] } }),
  standing(own, 'signpost', -2.6, { signpost: { components: [anim.idle.sway(1.5, 3.9)] } }),
  standing(own, 'hydrant', 20.8, { hydrant: { components: [anim.idle.breathe(0.02, 2.8)] } }),
  standing(own, 'signpost', 32.4, { signpost: { components: [anim.idle.sway(1.5, 3.3)] } }),
])
