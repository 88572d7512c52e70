// The big city's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Hubcap: 0, Manhole: 0.05, Pretzel: 0.15, Neon: 0.1, Skyline: 0.12, Token: 0.2,
})
