(import 'lib/plane.libsonnet').selectionScene('PlaneHelicopter', 'helicopter', import 'fleet.libsonnet')
