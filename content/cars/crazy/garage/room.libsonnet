// The funfair's workshop, like a tent behind the rides: bunting, a star on a string, a poster of the big top, a circus
// drum, a ring toss and a tub of popcorn.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#ffe4ef',
  wallTop: '#fff5f9',
  boards: '#f7c1d6',
  bench: '#8a5cd6',
}, [
  prop(own, 'bunting', -3, 5.3, { flags: { components: [anim.idle.sway(2.5, 1.8)] } }),
  prop(own, 'bunting', 15, 5.3, { flags: { components: [anim.idle.sway(2.5, 2.2)] } }),
  prop(own, 'hanging_star', 10.8, 5.2, { hanging_star: { components: [anim.idle.sway(6, 2.8)] } }),
  prop(own, 'poster', 22.6, 4.3),
  standing(own, 'circus_drum', 5.4),
  standing(own, 'ring_toss', 11.8, { rings: { components: [anim.idle.bob(0.04, 1.4)] } }),
  standing(own, 'popcorn_tub', 25),
  standing(own, 'circus_drum', 29.8),
])
