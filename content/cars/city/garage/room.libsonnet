// The city's workshop: its brick walls, windows onto the street where the bus goes by, the town's map, a street sign,
// traffic lights, a parking meter, a red toolbox and a rack of spare wheels.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing, plant = room.plant;

room.room({}, [
  standing(own, 'traffic_light', 4.6, { traffic_light: { components: [anim.idle.breathe(0.02, 3)] } }),
  prop(own, 'city_poster', 10.8, 3.9),
  standing(own, 'wheel_rack', 11.8),
  prop(own, 'city_poster', 22.6, 3.9),
  standing(own, 'traffic_light', 24.4),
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
