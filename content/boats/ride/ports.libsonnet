// Each island of the boats, by its manifest: its `IslandType`, its port, its folder's name and its tune.
local islands = import 'gathered/islands.libsonnet';

{
  all: [
    { island: island.type, name: island.port, folder: std.splitLimit(island.folder, '/', 1)[1], tune: island.tune }
    for island in std.objectValues(islands)
    if island.game == 'boats'
  ],
  music(port):: 'boats/ride/music_' + port.folder,
}
