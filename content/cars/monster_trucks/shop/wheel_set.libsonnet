// The monster trucks' wheels, each by how much larger than a truck's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Knobby: 0, Flame: 0.1, Bolt: 0.05, Gear: 0.15, Footprint: 0.1, Moon: 0.2,
})
