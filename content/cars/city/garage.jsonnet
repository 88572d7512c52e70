local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

garage.scene('Garage_City', island.wheels, island.room)
