local garage = import 'cars/garage/garage.libsonnet';
local room = import 'cars/garage/room.libsonnet';

garage.scene('Garage_Zoo', import 'shop/wheel_set.libsonnet', room.zoo, size=6.5)
