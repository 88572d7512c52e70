local kit = import 'lib/kit.libsonnet', sound = import 'lib/sound.libsonnet';

kit.template(sound.musicContainer(['fixtures/audio/tones/long']))
