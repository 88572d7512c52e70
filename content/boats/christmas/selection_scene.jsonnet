(import 'lib/boat.libsonnet').selectionScene(import 'island.libsonnet')
