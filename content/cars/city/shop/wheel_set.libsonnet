// The city's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Classic: 0, Whitewall: 0.05, Doughnut: 0.15, Lollipop: 0.1, Football: 0.2, Starlight: 0.12,
})
