// The flight's open water and far sky. An island that gives its own `sea` or `travellers` in its manifest sees its
// own, and the airfield's stand in for what it does not give; an island that gives neither sees the airfield's.
local kit = import 'lib/kit.libsonnet';
local sea = import 'ground/sea.libsonnet';
local sky = import 'air/travellers.libsonnet';

local own = [
  island
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'planes' && (std.objectHas(island, 'sea') || std.objectHas(island, 'travellers'))
];
local scenery(name, island) = kit.object(name, active=false, children=[
  sea.waters(std.get(island, 'sea', sea.airfield)),
  sky.passers(std.get(island, 'travellers', sky.airfield)),
]);

kit.object('Scenery', {
  type: 'Kivo.Planes.IslandScenery',
  _sceneries: [{ scenery: 'Airfield' }] + [{ scenery: island.type, islandType: island.type } for island in own],
}, children=[scenery('Airfield', {})] + [scenery(island.type, island) for island in own])
