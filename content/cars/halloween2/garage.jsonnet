local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

garage.scene('Garage_Halloween2', island.wheels, island.room, size=6.5)
