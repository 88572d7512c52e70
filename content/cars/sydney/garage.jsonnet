local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

garage.scene(garage.address(island), island.wheels, island.room)
