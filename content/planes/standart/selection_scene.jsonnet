(import 'lib/plane.libsonnet').selectionScene('PlaneStandart', 'pilot', import 'fleet.libsonnet')
