[plane.template('Standart') for plane in import 'fleet.libsonnet']
