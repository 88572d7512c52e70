// The zoo's workshop, green as a jungle: vines, posters of lions, crates of bananas and palms.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#cdeeb4',
  wallTop: '#ecf9dc',
  boards: '#a6dc8a',
  bench: '#3f9c7a',
}, [
  prop(own, 'vines', -3, 5.3, { vines: { components: [anim.idle.breathe(0.04, 3.4)] } }),
  prop(own, 'vines', 15, 5.3, { vines: { components: [anim.idle.breathe(0.04, 3.8)] } }),
  prop(own, 'lion_poster', 10.8, 4.1),
  prop(own, 'lion_poster', 22.6, 4.1),
  standing(own, 'banana_crate', 5.4),
  standing(own, 'palm', 11.8, { palm_top: { components: [anim.idle.sway(2.5, 4.2)] } }),
  standing(own, 'banana_crate', 25),
  standing(own, 'palm', 29.8, { palm_top: { components: [anim.idle.sway(2.5, 3.6)] } }),
])
