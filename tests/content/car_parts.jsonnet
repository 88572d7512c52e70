// A flat road with the city's roadster, under the names of a track and of a snowy track, for the parts that a car
// carries and that act by the kind of road they are on.
local car = import 'lib/car.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';

local roadster = (import 'cars/city/island.libsonnet').vehicles[0];
local scene(address) = kit.scene([
  render.camera(8),
  kit.object('RoadMain', tag='Road', components=physics.chain([[-40, 0], [400, 0]], fields={ friction: 1 })),
  car.object(roadster) { position: [0, 3] },
], address);

[scene('City_PartsTest'), scene('City_Christmas_PartsTest')]
