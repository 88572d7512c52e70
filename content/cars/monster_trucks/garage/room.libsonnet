// The monster trucks' workshop, a barn at the desert arena: plank windows on the red rocks, the drivers' helmets,
// chequered banners, splashes of mud, an old fuel pump, jerrycans, giant tyres, trophies, and cogs with treads that turn
// while the garage slides between departments.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local cogs(name, x, y) = kit.object(name, position=[x, y, 0], components=[{
  type: 'Roadvale.GearRotation',
  gears: [{ gear: 'Big', speed: -35 }, { gear: 'Small', speed: 60 }],
}], children=[
  own.object('tread_cog_big', [0, 0], 5, 'Background', name='Big'),
  own.object('tread_cog_small', [1.75, -0.95], 5, 'Background', name='Small'),
]);

room.room({
  wall: '#ffd9b0',
  wallTop: '#fff1dc',
  boards: '#f5b97a',
  floor: '#efcf9e',
  bench: '#6d5cc4',
}, [
  prop(own, 'checker_banner', 4, 5.2, { checker_banner: { components: [anim.idle.breathe(0.05, 2.6)] } }),
  prop(own, 'checker_banner', 22, 5.2, { checker_banner: { components: [anim.idle.breathe(0.05, 3)] } }),
  prop(own, 'mud_splat', 10.6, 2.6),
  prop(own, 'mud_splat', -2.6, 1.6),
  standing(own, 'giant_tyre', 5.2),
  standing(own, 'trophy', 11.8),
  standing(own, 'giant_tyre', 24.6),
  standing(own, 'trophy', 29.8),
  cogs('WallCogs', 16.8, 3.3),
  cogs('FarCogs', 33.4, 3.6),
], own=[
  prop(own, 'desert_window', -6.2, 0.95),
  prop(own, 'helmet_rack', 0.2, 3.6),
  prop(own, 'desert_window', 17.6, 0.95),
  prop(own, 'helmet_rack', 28.4, 3.4),
  standing(own, 'fuel_pump', -11.4),
  standing(own, 'jerrycans', -2.6),
  standing(own, 'fuel_pump', 14.6),
  standing(own, 'jerrycans', 20.8),
  standing(own, 'fuel_pump', 32.4),
])
