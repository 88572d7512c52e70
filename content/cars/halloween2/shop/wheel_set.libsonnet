// The pumpkin village's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Pumpkin: 0.1, Leaf: 0, CandyCorn: 0.05, Apple: 0.08, Hay: 0.15, Lollipop: 0.12,
})
