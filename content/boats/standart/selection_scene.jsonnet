(import 'lib/boat.libsonnet').selectionScene('BoatStandart', 'sailor', import 'fleet.libsonnet')
