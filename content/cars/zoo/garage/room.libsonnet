// The zoo's workshop, a keeper's hut green as a jungle: bamboo windows where a giraffe looks in, vines, posters of
// lions, the zoo's signpost, hay, a bucket of fruit, crates of bananas, palms, and wooden cogs that turn while the
// garage slides between departments.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing, plant = room.plant;

local cogs(name, x, y) = kit.object(name, position=[x, y, 0], components=[{
  type: 'Roadvale.GearRotation',
  gears: [{ gear: 'Big', speed: -35 }, { gear: 'Small', speed: 60 }],
}], children=[
  own.object('wood_cog_big', [0, 0], 5, 'Background', name='Big'),
  own.object('wood_cog_small', [1.75, -0.95], 5, 'Background', name='Small'),
]);

room.room({
  wall: '#cdeeb4',
  wallTop: '#ecf9dc',
  boards: '#a6dc8a',
  bench: '#3f9c7a',
}, [
  prop(own, 'vines', -3, 4.2, { vines: { components: [anim.idle.breathe(0.04, 3.4)] } }),
  prop(own, 'vines', 15, 4.2, { vines: { components: [anim.idle.breathe(0.04, 3.8)] } }),
  prop(own, 'lion_poster', 10.8, 4.1),
  prop(own, 'lion_poster', 22.6, 4.1),
  standing(own, 'banana_crate', 5.4),
  standing(own, 'palm', 11.8, { palm_top: { components: [anim.idle.sway(2.5, 4.2)] } }),
  standing(own, 'banana_crate', 25),
  standing(own, 'palm', 29.8, { palm_top: { components: [anim.idle.sway(2.5, 3.6)] } }),
  cogs('WallCogs', 16.8, 3.3),
  cogs('FarCogs', 33.4, 3.6),
], own=[
  prop(own, 'savannah_window', -6.2, 0.95),
  prop(own, 'savannah_window', 17.6, 0.95),
  standing(own, 'zoo_signpost', -11.6, { zoo_signpost: { components: [anim.idle.sway(1.5, 4)] } }),
  standing(own, 'hay_bale', -9),
  standing(own, 'feed_bucket', -2.6),
  standing(own, 'hay_bale', 7.4),
  standing(own, 'zoo_signpost', 14.2, { zoo_signpost: { components: [anim.idle.sway(1.5, 4.4)] } }),
  standing(own, 'feed_bucket', 20.8),
  standing(own, 'hay_bale', 32.4),
])
