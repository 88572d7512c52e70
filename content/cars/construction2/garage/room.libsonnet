// The quarry's workshop: lilac stone walls, cogs that turn while the garage slides between departments, picks and
// shovels on a rack, crates of crystals and lamps in cages.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local rooms = import 'cars/garage/room.libsonnet';
local own = kit.sheet(import 'props.sheet');

local cogs(name, x, y) = kit.object(name, position=[x, y, 0], components=[{
  type: 'Roadvale.GearRotation',
  gears: [{ gear: 'Big', speed: -35 }, { gear: 'Small', speed: 60 }],
}], children=[
  own.object('cog_big', [0, 0], 5, 'Background', name='Big'),
  own.object('cog_small', [1.95, -0.9], 5, 'Background', name='Small'),
]);
local lamp(x) = rooms.prop(own, 'cage_lamp', x, 5.6, { cage_lamp: { components: [anim.idle.sway(3.5, 3)] } });

rooms.room({
  wall: '#e2dbf4',
  wallTop: '#f3efff',
  boards: '#c8bce8',
  floor: '#d9d0ea',
  bench: '#2fa898',
}, [
  cogs('WallCogs', 3.8, 3.3),
  cogs('FarCogs', 23, 3.5),
  rooms.prop(own, 'tools', 10.8, 4.4),
  rooms.prop(own, 'hill_map', 16.8, 3.3),
  rooms.prop(own, 'tools', 29.4, 4.4),
  lamp(-1), lamp(13), lamp(27),
  rooms.standing(own, 'crystal_crate', 5.6, { crystal_crate: { components: [anim.idle.breathe(0.015, 2.4)] } }),
  rooms.standing(own, 'crystal_crate', 24.8),
], own=[
  rooms.prop(own, 'hill_map', -6.2, 3.3),
  rooms.prop(own, 'tools', -11.6, 4.4),
  cogs('NearCogs', -10.8, 1.4),
  rooms.standing(own, 'crystal_crate', -2.6, { crystal_crate: { components: [anim.idle.breathe(0.015, 2.7)] } }),
  rooms.standing(own, 'crystal_crate', 14.6),
  rooms.standing(own, 'crystal_crate', 32.2),
])
