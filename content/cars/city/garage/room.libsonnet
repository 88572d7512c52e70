// The city's workshop: traffic lights, posters of the town and a rack of spare wheels.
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
])
