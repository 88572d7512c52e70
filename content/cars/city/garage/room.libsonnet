// The city's workshop: its brick walls, windows onto the street where the bus goes by, the town's map, a street sign,
// traffic lights, a parking meter, a red toolbox, a rack of spare wheels, and spare tyres on a bracket that roll while
// the garage slides between departments.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing, plant = room.plant;

local spareTyres(name, x, y) = kit.object(name, position=[x, y, 0], components=[{
  type: 'Roadvale.GearRotation',
  gears: [{ gear: 'Tyre0', speed: -50 }, { gear: 'Tyre1', speed: 50 }, { gear: 'Tyre2', speed: -50 }],
}], children=[
  own.object('tyre_bracket', [0, 0], 5, 'Background', name='Bracket'),
] + [own.object('spare_tyre', [-1.7 + 1.7 * i, -0.85], 5, 'Background', name='Tyre' + i) for i in std.range(0, 2)]);

room.room({}, [
  standing(own, 'traffic_light', 4.6, { traffic_light: { components: [anim.idle.breathe(0.02, 3)] } }),
  spareTyres('WallTyres', -9.4, 4.4),
  prop(own, 'city_poster', 10.8, 3.9),
  standing(own, 'wheel_rack', 11.8),
  prop(own, 'city_poster', 22.6, 3.9),
  standing(own, 'traffic_light', 24.4),
  spareTyres('FarTyres', 21.6, 4.4),
  plant(29.6),
], own=[
  prop(own, 'street_window', -6.2, 0.95),
  prop(own, 'map_board', 0.2, 3.2),
  prop(own, 'street_sign', 6.8, 3, { street_sign: { components: [anim.idle.sway(2, 3.6)] } }),
  prop(own, 'street_window', 17.6, 0.95),
  prop(own, 'map_board', 28, 3),
  prop(own, 'street_sign', -11.6, 3, { street_sign: { components: [anim.idle.sway(2, 3.2)] } }),
  standing(own, 'toolbox', -11.2),
  standing(own, 'parking_meter', 7.2, { parking_meter: { components: [anim.idle.breathe(0.02, 2.6)] } }),
  standing(own, 'toolbox', 14.6),
  standing(own, 'parking_meter', 20.8, { parking_meter: { components: [anim.idle.breathe(0.02, 2.9)] } }),
  standing(own, 'toolbox', 32.4),
])
