// The harbour's room in the boats' garage: portholes onto the fjord, a ship's wheel, a hook on its chain, a lifebuoy,
// pennants, drums, a red toolbox, an anchor, a coil of rope and a little model of the container crane.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
local swinging(id, degrees, seconds) = { [id]: { components: anim.idle.sway(degrees, seconds) } };

local furniture = [
  prop('porthole', -11.4, 2.4),
  prop('wheel', -6.6, 2.6, { wheel: { components: anim.idle.sway(8, 5) } }),
  prop('hook', 4.2, 5.6, swinging('hook', 3, 3.4)),
  prop('lifebuoy', 7.2, 2.8, swinging('lifebuoy', 4, 2.8)),
  prop('pennants', 11.6, 5.2, { pennants: { components: anim.idle.breathe(0.05, 2) } }),
  prop('porthole', 17.6, 2.4),
  prop('wheel', 23, 2.6, { wheel: { components: anim.idle.sway(-8, 5.4) } }),
  prop('hook', 28.6, 5.6, swinging('hook', 3, 3.1)),
  standing('drums', -11),
  standing('toolbox', -8),
  standing('anchor', -5.2),
  standing('rope', 5.8),
  standing('model_crane', 9.4, { model_load: { components: anim.player(5, anim.move('.', x=[[0, 0], [0.45, -2.4], [0.6, -2.4], [1, 0]])) } }),
  standing('drums', 15.4),
  standing('anchor', 21.4),
  standing('toolbox', 25),
  standing('rope', 28.4),
];

[kit.template(kit.object('HarbourRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#b9d9ee', '#e3f3fb'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/industrial/garage/room')]
