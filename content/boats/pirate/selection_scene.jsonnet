(import 'lib/boat.libsonnet').selectionScene('BoatPirate', 'pirate', import 'fleet.libsonnet')
