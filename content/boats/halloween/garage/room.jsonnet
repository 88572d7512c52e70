// The pumpkin bay's room in the boats' garage: a moonlit window, a pumpkin shelf, bats on a string, a cauldron, a witch's
// hat on its stand and a friendly ghost. It takes the place of the plain workshop's furniture, and tints its wall.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);

local furniture = [
  prop('pumpkin_shelf', -11.6, 2.6),
  prop('moon_window', -6.2, 0.95),
  prop('bat_garland', 0.5, 4.6, { bat_garland: { components: anim.idle.sway(2, 3) } }),
  prop('ghost_poster', 6.4, 1.3),
  prop('pumpkin_shelf', 11.4, 2.8),
  prop('moon_window', 17.6, 0.95),
  prop('ghost_poster', 23, 1.3),
  prop('bat_garland', 28.5, 4.6, { bat_garland: { components: anim.idle.sway(2, 2.6) } }),
  standing('cauldron_pot', -11, { cauldron_pot: { components: anim.idle.breathe(0.03, 1.4) } }),
  standing('broom', -8.6, { broom: { components: anim.idle.sway(2, 3.6) } }),
  standing('pumpkin_pile', -5.4),
  standing('hat_stand', 5.8),
  standing('candy_jar', 8.6),
  standing('ghost_toy', 11.8, { ghost_toy: { components: [anim.idle.bob(0.12, 2), anim.idle.sway(4, 2.6)] } }),
  standing('pumpkin_pile', 15),
  standing('cauldron_pot', 21, { cauldron_pot: { components: anim.idle.breathe(0.03, 1.4) } }),
  standing('broom', 24.4, { broom: { components: anim.idle.sway(2, 3.6) } }),
  standing('ghost_toy', 27.6, { ghost_toy: { components: [anim.idle.bob(0.12, 2), anim.idle.sway(4, 2.6)] } }),
  standing('candy_jar', 31),
];

[kit.template(kit.object('HalloweenRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#c7b6ea', '#ece6ff'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/halloween/garage/room')]
