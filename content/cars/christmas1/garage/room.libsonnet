// The snowy town's workshop, like Santa's: garlands of lights, stockings, a wreath, a little tree and piles of presents.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#fbe3de',
  wallTop: '#fff4f1',
  boards: '#f2b8b0',
  bench: '#c0392b',
}, [
  prop(own, 'garland', -3, 5.3, { bulbs: { components: [anim.idle.pulse(0.12, 1.2)] } }),
  prop(own, 'garland', 15, 5.3, { bulbs: { components: [anim.idle.pulse(0.12, 1.5)] } }),
  prop(own, 'wreath', 10.8, 4.3, { wreath: { components: [anim.idle.sway(2, 3.6)] } }),
  prop(own, 'stocking', 22.6, 4.1, { stocking: { components: [anim.idle.sway(4, 2.6)] } }),
  standing(own, 'present_stack', 5.4),
  standing(own, 'little_tree', 11.8, { little_tree_top: { components: [anim.idle.sway(1.5, 4.2)] } }),
  standing(own, 'sled', 25),
  standing(own, 'present_stack', 29.8),
])
