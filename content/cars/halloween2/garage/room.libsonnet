// The pumpkin village's workshop, in a barn at harvest time: planks at the foot of its walls, a window with crossed
// bars onto the fields, a shelf of jam jars, a sunflower for a clock, a board of seed packets, wheelbarrows of
// pumpkins and a scarecrow who waves; a garland of autumn leaves, a bundle of corn, a lantern carved from a pumpkin,
// a stack of hay, a basket of apples, a giant pumpkin, the village cat and a jar of sweets.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local sunflower(x, y) = prop(own, 'sunflower_clock', x, y, { sun_hand: { components: [anim.idle.spin(-20)] } });
local scarecrow(x, seconds) = standing(own, 'scarecrow', x, { scarecrow_arms: { components: [anim.idle.sway(4, seconds)] } });
local barn = [
  prop(own, 'jam_shelf', -11.6, 2.6),
  prop(own, 'barn_window', -6.2, 0.95),
  sunflower(0, 3.55),
  prop(own, 'seed_board', 6.4, 2.85),
  prop(own, 'jam_shelf', 14, 2.6),
  prop(own, 'barn_window', 18, 0.95),
  prop(own, 'seed_board', 27, 2.85),
  sunflower(31.6, 3.3),
  standing(own, 'wheelbarrow', -11.4),
  scarecrow(-8.6, 3.4),
  standing(own, 'wheelbarrow', 14.6),
  scarecrow(20.8, 2.9),
  standing(own, 'wheelbarrow', 32.4),
];

room.room({
  decor: [own.object('plank_knot', place, -5, 'Background', [1, 1, 1, 0.35])
          for place in [[-13, 4], [-9.6, 1.6], [-2.9, 3.3], [2.2, 2.1], [8.9, 1.8], [13.6, 3.9], [19.6, 1.9], [24, 3.8], [31, 1.8], [36, 3.9]]],
  panelling: room.panelling(own.sprite('planks'), self.boards),
  wall: '#fde2c4',
  wallTop: '#fff1e0',
  boards: '#e8b98a',
  bench: '#c45f12',
}, [
  prop(own, 'leaf_garland', -3, 5.3, { leaves: { components: [anim.idle.sway(2, 2.4)] } }),
  prop(own, 'leaf_garland', 15, 5.3, { leaves: { components: [anim.idle.sway(2, 2.9)] } }),
  prop(own, 'corn_bundle', -7.6, 5.4, { cobs: { components: [anim.idle.sway(4, 3.2)] } }),
  prop(own, 'lamp_pumpkin', 10.8, 5.4, { lamp_face: { components: [anim.idle.sway(5, 2.6), anim.idle.pulse(0.05, 1.6)] } }),
  prop(own, 'lamp_pumpkin', 22.6, 5.4, { lamp_face: { components: [anim.idle.sway(5, 3.1)] } }),
  standing(own, 'hay_stack', 5.4),
  standing(own, 'apple_basket', 8.4, { apples: { components: [anim.idle.breathe(0.03, 2.2)] } }),
  standing(own, 'big_pumpkin', 11.8, { big_pumpkin: { components: [anim.idle.breathe(0.03, 3)] } }),
  standing(own, 'broom_cat', 25, { cat_body: { components: [anim.idle.sway(3, 3.4)] } }),
  standing(own, 'candy_jar', 29.8),
], barn)
