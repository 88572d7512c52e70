// The flight's music, by the island that the plane comes from. Space has its own, which the scene plays up there.
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';
local music = import 'music.libsonnet';

[
  kit.template(address=music.address(island), root=sound.musicContainer([island.tune]))
  for island in music.islands
]
