// The wheels of tomorrow, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Glow: 0, Turbine: 0.05, Honeycomb: 0.1, Planet: 0.12, Bolt: 0.08, Disc: 0.04,
})
