// The boats' garage, which all boat islands share. An island whose manifest names a `garageRoom` has its own room in it
// when its boat is painted; the others keep the plain workshop.
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local touch = import 'lib/touch.libsonnet';

local rooms = [
  { island: island.type, room: island.garageRoom }
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'boats' && std.objectHas(island, 'garageRoom')
];

local room = garage.workshop {
  props: self.decor + [
    kit.object('Plain', children=touch.all(self.furniture, z=1)),
    kit.object('Own', { type: 'Kivo.Common.Painting.IslandRoom', _rooms: rooms, _plain: '../Plain' }),
  ],
};

garage.scene('GarageBoats', { type: 'Boats.Controllers.BoatPaintingInitializator' }, vehicleTag='Boat', floor=-1.45, room=room)
