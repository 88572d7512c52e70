// The haunted forest's workshop, in a hollow tree: bats of paper on a string, a cobweb with a friendly spider, a
// lantern, a broom, a bubbling pot, a ghost for a cushion, a toadstool stool and a sleepy owl.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#e6dcfb',
  wallTop: '#f4efff',
  boards: '#c9b8ea',
  bench: '#6f45c0',
}, [
  prop(own, 'bunting', -3, 5.3, { bats: { components: [anim.idle.sway(2, 2.4)] } }),
  prop(own, 'bunting', 15, 5.3, { bats: { components: [anim.idle.sway(2, 2.9)] } }),
  prop(own, 'web', -7.6, 5.6, { spider: { components: [anim.idle.bob(0.3, 3.2)] } }),
  prop(own, 'hanging_lantern', 10.8, 5.4, { lantern_light: { components: [anim.idle.sway(5, 2.6), anim.idle.pulse(0.05, 1.6)] } }),
  prop(own, 'hanging_lantern', 22.6, 5.4, { lantern_light: { components: [anim.idle.sway(5, 3.1)] } }),
  standing(own, 'broom', 4.8),
  standing(own, 'pot', 6.6, { pot_bubbles: { components: [anim.idle.bob(0.1, 1.2)] } }),
  standing(own, 'ghost_pillow', 11.8, { ghost_pillow: { components: [anim.idle.breathe(0.04, 2.6)] } }),
  standing(own, 'toadstool_stool', 25),
  standing(own, 'owl', 29.8, { owl_body: { components: [anim.idle.sway(3, 3.4)] } }),
])
