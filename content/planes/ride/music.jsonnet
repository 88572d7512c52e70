// The flight's music, by the island that the plane comes from. Space has its own, which the scene plays up there.
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';

[
  kit.template(address='planes/ride/music_' + island, root=sound.musicContainer(['planes/' + island + '/tune']))
  for island in ['standart', 'helicopter']
]
