// The heroes' room in the boats' garage: a window onto the wizard's towers, a hero's emblem, capes on their pegs, a
// garland of stars, a shield, a shelf of potions, a golden cup, a crystal ball and a pair of springy boots.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);

local furniture = [
  prop('tower_window', -11.6, 0.95),
  prop('emblem', -6.4, 2.8, { emblem: { components: anim.idle.pulse(0.03, 2) } }),
  prop('capes', 4.6, 5.4, { capes: { components: anim.idle.sway(1.5, 3.2) } }),
  prop('garland', 8.6, 5.2, { garland: { components: anim.idle.breathe(0.06, 2.2) } }),
  prop('tower_window', 12.4, 0.95),
  prop('emblem', 18, 2.8, { emblem: { components: anim.idle.pulse(0.03, 2.2) } }),
  prop('capes', 24, 5.4, { capes: { components: anim.idle.sway(1.5, 3) } }),
  standing('shield', -11),
  standing('potions', -7.6, { potions: { components: anim.idle.breathe(0.02, 1.8) } }),
  standing('trophy', -4.8),
  standing('crystal_ball', 5.8, { crystal_ball: { components: anim.idle.pulse(0.03, 1.6) } }),
  standing('spring_boots', 9, { spring_boots: { components: anim.idle.bob(0.05, 1.2) } }),
  standing('shield', 15.4),
  standing('trophy', 21.6),
  standing('potions', 25.2, { potions: { components: anim.idle.breathe(0.02, 1.9) } }),
  standing('crystal_ball', 29, { crystal_ball: { components: anim.idle.pulse(0.03, 1.7) } }),
];

[kit.template(kit.object('HeroRoom', children=[
  kit.object('Wallpaper', render.box([100, 10], material=render.gradient('#d9ccf4', '#f3eeff'), order=1, sortingLayer='Sky'), position=[10, 4.3]),
  touch.all(furniture, z=1),
]), 'boats/superhero/garage/room')]
