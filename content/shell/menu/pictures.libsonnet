// An island's pictures in the menu: its land and its vehicle, as templates of the island's own menu pack. The menu
// names them by address and holds each only while its island is near the view (Kivo.MainMenu.IslandPicture), so a
// redrawn island bakes again only its own packs, and the menu does not grow with the islands. The island's
// menu/pictures.jsonnet makes them.
local kit = import 'lib/kit.libsonnet';

{
  land(island):: 'menu/' + island.type + '/land',
  vehicle(island):: 'menu/' + island.type + '/vehicle',

  // `island` is the island's manifest.
  templates(island):: [
    kit.template(kit.object('Picture', children=island.menu.diorama), $.land(island)),
    kit.template(island.menu.vehicle, $.vehicle(island)),
  ],
}
