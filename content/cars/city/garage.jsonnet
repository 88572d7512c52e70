local garage = import 'cars/garage/garage.libsonnet';

garage.scene('Garage_City', import 'shop/wheel_set.libsonnet', (import 'cars/garage/room.libsonnet').city)
