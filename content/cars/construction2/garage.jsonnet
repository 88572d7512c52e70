local garage = import 'cars/garage/garage.libsonnet';
local island = import 'island.libsonnet';

// The hauler stands tall on its big wheels: the camera steps back a little for it.
garage.scene('Garage_Construction2', island.wheels, island.room, size=6.6, bigSize=7.4)
