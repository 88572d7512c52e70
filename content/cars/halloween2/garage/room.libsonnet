// The pumpkin village's workshop, in a barn at harvest time: a garland of autumn leaves, a bundle of corn, a lantern
// carved from a pumpkin, a stack of hay, a basket of apples, a giant pumpkin, the village cat and a jar of sweets.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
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
])
