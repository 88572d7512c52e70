// The snowy town's workshop, in a log cabin like Santa's: windows on the snowy night, a crackling hearth hung with
// stockings, shelves of toys waiting to be wrapped, paper stars, garlands of lights, a wreath, a rocking horse, a
// little tree, piles of presents and a sled.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local star(x, period) = prop(own, 'star_lantern', x, 5.7, { star_glow: { components: [anim.idle.sway(6, period), anim.idle.pulse(0.06, 1.4)] } });
local hearth(x) = standing(own, 'fireplace', x, { fire: { components: [anim.idle.breathe(0.08, 0.7)] } });
local horse(x, period) = standing(own, 'rocking_horse', x, { horse: { components: [anim.idle.sway(5, period)] } });
local tree(x) = standing(own, 'little_tree', x, { little_tree_top: { components: [anim.idle.sway(1.5, 4.2)] } });

// Its own things only, with none of the workshop's, and its own boards along the foot of the wall.
room.room({
  wall: '#f6d2a8',
  wallTop: '#fde9cf',
  floor: '#e9c192',
  bench: '#c0392b',
  decor: [],
  panelling: kit.object('Boards', render.tiled(own.sprite('log_boards'), [64.8, 2], -10, 'Background'), position=[-18, -0.7], scale=[1, 0.75]),
}, [
  prop(own, 'garland', -3, 5.3, { bulbs: { components: [anim.idle.pulse(0.12, 1.2)] } }),
  prop(own, 'garland', 15, 5.3, { bulbs: { components: [anim.idle.pulse(0.12, 1.5)] } }),
  prop(own, 'garland', 33, 5.3, { bulbs: { components: [anim.idle.pulse(0.12, 1.3)] } }),
  star(-9.4, 3.1), star(5.2, 2.7), star(23.4, 3.3),
  prop(own, 'frost_window', -6.2, 0.95),
  prop(own, 'frost_window', 18, 0.95),
  prop(own, 'toy_shelf', -11.8, 2.6),
  prop(own, 'toy_shelf', 27.6, 2.6),
  prop(own, 'wreath', 10.8, 4.3, { wreath: { components: [anim.idle.sway(2, 3.6)] } }),
  prop(own, 'stocking', 31.4, 4.1, { stocking: { components: [anim.idle.sway(4, 2.6)] } }),
  horse(-11.2, 2.2),
  tree(-8.6),
  standing(own, 'present_stack', -5.6),
  hearth(8.6),
  standing(own, 'present_stack', 13.4),
  standing(own, 'sled', 20.6),
  horse(25.2, 2.5),
  tree(29.6),
  standing(own, 'present_stack', 32.6),
], own=[])
