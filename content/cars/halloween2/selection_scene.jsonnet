(import 'lib/car.libsonnet').selectionScene(import 'island.libsonnet')
