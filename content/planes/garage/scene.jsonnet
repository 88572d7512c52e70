// The planes' painting hangar, which all plane islands share. An island whose manifest names a `garageRoom` has its own
// room in it when its aircraft is painted; the others keep the plain hangar.
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local touch = import 'lib/touch.libsonnet';

local rooms = [
  { island: island.type, room: island.garageRoom }
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'planes' && std.objectHas(island, 'garageRoom')
];

local room = (import 'hangar.libsonnet') {
  props: self.decor + [
    kit.object('Plain', children=touch.all(kit.flat([self.furniture]), z=1)),
    kit.object('Own', { type: 'Kivo.Common.Painting.IslandRoom', _rooms: rooms, _plain: '../Plain' }),
  ],
};

garage.scene('PaintingGarageIndoorPlanes', { type: 'Kivo.Planes.Garage.PlanePaintingInitializator' }, vehicleTag='Player', size=5.8, floor=-2.3,
             room=room, objects=[
  // After a while with no finger on the glass, the pilot waves hello.
  kit.object('PlayerActivity', { type: 'Kivo.Common.PlayerActivity.PlayerActivity' }),
])
