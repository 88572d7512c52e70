[boat.template('Pirate_Boats') for boat in import 'fleet.libsonnet']
