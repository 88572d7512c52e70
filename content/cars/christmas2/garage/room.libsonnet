// The ice mountain's workshop, like a climbers' hut: pennants, crossed skis, a crystal that glows, a carved sign of
// the peak, and on the floor a rack of skis, snowshoes, crystals and a mug of cocoa that steams.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#e2ecff',
  wallTop: '#f4f8ff',
  boards: '#b9c8ef',
  bench: '#6f5bc2',
}, [
  prop(own, 'bunting', -3, 5.3, { pennants: { components: [anim.idle.sway(2, 2.4)] } }),
  prop(own, 'bunting', 15, 5.3, { pennants: { components: [anim.idle.sway(2, 2.9)] } }),
  prop(own, 'skis', 2.2, 4.6),
  prop(own, 'crystal_lamp', 10.8, 5.4, { crystal_glow: { components: [anim.idle.pulse(0.08, 1.8)] } }),
  prop(own, 'mountain_sign', 22.6, 4.4, { mountain_sign: { components: [anim.idle.sway(2, 3.4)] } }),
  standing(own, 'ski_rack', 5.4),
  standing(own, 'crystal_pile', 11.8, { crystal_pile: { components: [anim.idle.breathe(0.02, 3)] } }),
  standing(own, 'snowshoes', 25),
  standing(own, 'cocoa', 29.8, { steam: { components: [anim.idle.bob(0.08, 1.6)] } }),
])
