local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

garage.scene('Garage_Construction2', island.wheels, island.room)
