local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';

kit.template(sound.musicContainer(['boats/pirate/tune']))
