[boat.template('Standart_Boats') for boat in import 'fleet.libsonnet']
