local garage = import 'cars/garage/garage.libsonnet';
local room = import 'cars/garage/room.libsonnet';

garage.scene('Garage_MonsterTrucks', import 'shop/wheel_set.libsonnet', room.monsterTrucks, size=7, bigSize=7.8)
