// The islands of the planes, by their manifests, and the address of each one's music in the flight.
local islands = import 'gathered/islands.libsonnet';

{
  islands: [island for island in std.objectValues(islands) if island.game == 'planes'],
  address(island):: 'planes/ride/music_' + std.splitLimit(island.folder, '/', 1)[1],
}
