// The ice mountain's workshop, in a cave of ice: round windows on the northern lights, icicles along the top of the
// wall, a glowing crystal lamp, crossed skis, a carved sign of the peak, shelves cut in the ice, and on the floor a
// round stove with a steaming kettle, a rack of skis, crystals, snowshoes, a soft toy penguin and a mug of cocoa.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local icicles(x, period) = prop(own, 'icicles', x, 5.4, { drip: { components: [anim.idle.bob(0.12, period)] } });
local window(x, period) = prop(own, 'ice_window', x, 0.95, { lights: { components: [anim.idle.drift(0.2, period)] } });
local stove(x) = standing(own, 'ice_stove', x, { stove_fire: { components: [anim.idle.pulse(0.1, 0.9)] }, kettle_steam: { components: [anim.idle.bob(0.08, 1.4)] } });
local penguin(x, period) = standing(own, 'penguin_doll', x, { doll: { components: [anim.idle.sway(6, period)] } });

// Its own things only, with none of the workshop's, and its own boards along the foot of the wall.
room.room({
  wall: '#cfe0ff',
  wallTop: '#eef5ff',
  floor: '#e6efff',
  bench: '#6f5bc2',
  decor: [],
  panelling: kit.object('Boards', render.tiled(own.sprite('ice_blocks'), [64.8, 2], -10, 'Background'), position=[-18, -0.7], scale=[1, 0.75]),
}, [
  [icicles(-12 + 6.4 * i, 2.4 + 0.3 * (i % 3)) for i in std.range(0, 7)],
  prop(own, 'bunting', 15, 5.0, { pennants: { components: [anim.idle.sway(2, 2.9)] } }),
  window(-6.2, 7), window(18, 8),
  prop(own, 'crystal_lamp', 4.6, 5.0, { crystal_glow: { components: [anim.idle.pulse(0.08, 1.8)] } }),
  prop(own, 'crystal_lamp', 23.4, 5.0, { crystal_glow: { components: [anim.idle.pulse(0.08, 2.1)] } }),
  prop(own, 'skis', 10.8, 4.4),
  prop(own, 'ice_shelf', -11.8, 2.6),
  prop(own, 'ice_shelf', 27.6, 2.6),
  prop(own, 'mountain_sign', 31.6, 4.2, { mountain_sign: { components: [anim.idle.sway(2, 3.4)] } }),
  penguin(-11, 2.6),
  standing(own, 'crystal_pile', -5.4, { crystal_pile: { components: [anim.idle.breathe(0.02, 3)] } }),
  standing(own, 'ski_rack', -8.6),
  stove(8.4),
  standing(own, 'cocoa', 12.6, { steam: { components: [anim.idle.bob(0.08, 1.6)] } }),
  standing(own, 'snowshoes', 21),
  penguin(25, 3),
  standing(own, 'crystal_pile', 29.6, { crystal_pile: { components: [anim.idle.breathe(0.02, 3.4)] } }),
  standing(own, 'ski_rack', 32.6),
], own=[])
