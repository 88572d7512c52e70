(import 'lib/plane.libsonnet').selectionScene(import 'island.libsonnet')
