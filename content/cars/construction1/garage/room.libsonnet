// The building site's workshop: warm sand walls, gears that turn while the garage slides between departments, hard
// hats on their pegs, sand sacks and a striped barrier.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local rooms = import 'cars/garage/room.libsonnet';
local own = kit.sheet(import 'props.sheet');

// Three gears that mesh; the garage's slide turns them.
local gears(name, x, y) = kit.object(name, position=[x, y, 0], components=[{
  type: 'Roadvale.GearRotation',
  gears: [{ gear: 'Big', speed: 40 }, { gear: 'Small', speed: -60 }, { gear: 'Tiny', speed: 90 }],
}], children=[
  own.object('gear_big', [0, 0], 5, 'Background', name='Big'),
  own.object('gear_small', [2.2, 1.1], 5, 'Background', name='Small'),
  own.object('gear_tiny', [1.5, -1.6], 5, 'Background', name='Tiny'),
]);
local lamp(x) = rooms.prop(own, 'lamp_cage', x, 5.6, { lamp_cage: { components: [anim.idle.sway(3, 3.4)] } });

rooms.room({
  wall: '#ffe3b0',
  wallTop: '#fff3d8',
  boards: '#f7c98a',
  floor: '#f3d29a',
  bench: '#e0763a',
}, [
  gears('WallGears', 3.6, 3.4),
  gears('FarGears', 23.4, 3.6),
  rooms.prop(own, 'hats', 10.8, 3.8),
  rooms.prop(own, 'blueprint', 16.8, 3.3, { blueprint: { components: [anim.idle.breathe(0.02, 3.2)] } }),
  rooms.prop(own, 'hats', 29.4, 3.8),
  lamp(-1), lamp(13), lamp(27),
  rooms.standing(own, 'sacks', 5.4),
  rooms.standing(own, 'barrier', 11.8, { barrier: { components: [anim.idle.breathe(0.015, 2.8)] } }),
  rooms.standing(own, 'sacks', 24.8),
  rooms.standing(own, 'barrier', 30),
], own=[
  rooms.prop(own, 'blueprint', -6.2, 3.3, { blueprint: { components: [anim.idle.breathe(0.02, 3.5)] } }),
  rooms.prop(own, 'hats', -11.6, 3.8),
  gears('NearGears', -11.4, 1.2),
  rooms.standing(own, 'barrier', -8.6, { barrier: { components: [anim.idle.breathe(0.015, 3.1)] } }),
  rooms.standing(own, 'sacks', -2.6),
  rooms.standing(own, 'sacks', 20.8),
  rooms.standing(own, 'barrier', 33),
])
