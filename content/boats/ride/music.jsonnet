// The ride's music, by the island that the boat comes from: its tune, from its manifest.
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ports = import 'ports.libsonnet';

[kit.template(address=ports.music(port), root=sound.musicContainer([port.tune])) for port in ports.all]
