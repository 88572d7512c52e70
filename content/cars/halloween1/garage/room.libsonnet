// The haunted forest's workshop, in a hollow tree: bark at the foot of its walls and knots in the wood, round windows
// onto the wood at night, shelves of bracket fungus, a moon for a clock, a board of pressed leaves, roots with eyes,
// glowing toadstools; bats of paper on a string, a cobweb with a friendly spider, a lantern, a broom, a bubbling pot,
// a ghost for a cushion, a toadstool stool and a sleepy owl.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local moon(x, y) = prop(own, 'moon_clock', x, y, { moon_hand: { components: [anim.idle.spin(-20)] } });
local toadstool(x, seconds) = standing(own, 'glow_toadstool', x, { toadstool_cap: { components: [anim.idle.sway(3, seconds)] } });
local tree = [
  prop(own, 'fungus_shelf', -11.6, 2.6),
  prop(own, 'knothole_window', -6.2, 0.95),
  moon(0, 3.55),
  prop(own, 'leaf_board', 6.4, 2.85),
  prop(own, 'fungus_shelf', 14, 2.6),
  prop(own, 'knothole_window', 18, 0.95),
  prop(own, 'leaf_board', 27, 2.85),
  moon(31.6, 3.3),
  standing(own, 'root', -11.4),
  toadstool(-8.6, 3.2),
  standing(own, 'root', 14.6),
  toadstool(20.8, 2.8),
  standing(own, 'root', 32.4),
];

room.room({
  decor: [own.object('knot', place, -5, 'Background', [1, 1, 1, 0.35])
          for place in [[-13, 4.2], [-9.4, 1.5], [-2.6, 3.6], [2.6, 1.8], [9.2, 2], [12.8, 4.4], [19.8, 2.2], [24.4, 4], [31, 1.6], [35.6, 4.2]]],
  panelling: room.panelling(own.sprite('bark'), self.boards),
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
], tree)
