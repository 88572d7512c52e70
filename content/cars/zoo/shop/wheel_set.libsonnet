// The zoo's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Paw: 0, Lion: 0.15, Turtle: 0.1, Melon: 0.2, Zebra: 0.05, Flower: 0.12,
})
