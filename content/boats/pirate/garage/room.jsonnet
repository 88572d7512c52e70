// The pirates' room in the boats' garage, a ship's cabin: a porthole on the sea, a treasure map, a ship's wheel, the
// jolly flag, kegs, a parrot on its perch, a cannon with its balls, an anchor and a chest of gold. It takes the place
// of the plain workshop's furniture, and panels its wall in warm wood.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
local flag = { jolly_flag: { components: [anim.idle.sway(2, 3), anim.idle.breathe(0.03, 1.6)] } };
local parrot = { parrot: { components: anim.idle.sway(6, 1.8) } };

local furniture = [
  prop('treasure_map', -11.6, 1.6),
  prop('porthole', -6.2, 0.95),
  prop('jolly_flag', 20.4, 3.3, flag),
  prop('ship_wheel', 6.4, 4.4, { ship_wheel: { components: anim.idle.sway(4, 4) } }),
  prop('treasure_map', 11.6, 1.6),
  prop('porthole', 17.6, 0.95),
  prop('ship_wheel', 23, 4.4, { ship_wheel: { components: anim.idle.sway(4, 4.4) } }),
  prop('jolly_flag', 28.5, 3.3, flag),
  standing('barrels', -11),
  standing('parrot_perch', -7.6, parrot),
  standing('cannon_toy', -4.8),
  standing('anchor', 5.8),
  standing('gold_chest', 8.8),
  standing('barrels', 12.4),
  standing('parrot_perch', 15.6, parrot),
  standing('cannon_toy', 21),
  standing('anchor', 25),
  standing('gold_chest', 28),
  standing('barrels', 31.4),
];

[kit.template(kit.object('PirateRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#e3bf94', '#f6e2c4'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/pirate/garage/room')]
