// The funfair's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Star: 0, Lollipop: 0.05, Drum: 0.1, BigWheel: 0.12, Donut: 0.08, Candyfloss: 0.15,
})
