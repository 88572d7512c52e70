// The snowy harbour's room in the boats' garage: a window on the falling snow, a wreath, stockings on the mantel, lights
// on a string, a little fir, presents, a snowman and a sled. It takes the place of the plain workshop's furniture, and
// warms its wall.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
local twinkling(id) = { [id]: { components: anim.idle.pulse(0.06, 1.3) } };

local furniture = [
  prop('mantel', -11.6, 2.4),
  prop('snowy_window', -6.2, 0.95),
  prop('light_string', 0.5, 4.6, twinkling('light_string')),
  prop('wreath', 6.4, 4.2, { wreath: { components: anim.idle.sway(3, 3) } }),
  prop('mantel', 11.6, 2.4),
  prop('snowy_window', 17.6, 0.95),
  prop('wreath', 23, 4.2, { wreath: { components: anim.idle.sway(3, 3.3) } }),
  prop('light_string', 28.5, 4.6, twinkling('light_string')),
  standing('little_fir', -11, twinkling('fir_bulbs')),
  standing('gift_pile', -8.4),
  standing('sled', -4.6),
  standing('snowman_toy', 5.8, { snowman_toy: { components: anim.idle.sway(2, 2.4) } }),
  standing('ornament_box', 8.8),
  standing('little_fir', 12, twinkling('fir_bulbs')),
  standing('gift_pile', 15.2),
  standing('sled', 21),
  standing('snowman_toy', 25, { snowman_toy: { components: anim.idle.sway(2, 2.4) } }),
  standing('ornament_box', 28),
  standing('little_fir', 31.4, twinkling('fir_bulbs')),
];

[kit.template(kit.object('ChristmasRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#ffe0d6', '#fff4ec'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/christmas/garage/room')]
