[helicopter.template('Helicopters_New') for helicopter in import 'fleet.libsonnet']
