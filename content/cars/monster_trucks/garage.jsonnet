local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

garage.scene('Garage_MonsterTrucks', island.wheels, island.room, size=7, bigSize=7.8)
