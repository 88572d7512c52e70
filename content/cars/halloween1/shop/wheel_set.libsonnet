// The haunted forest's wheels, each by how much larger than a car's own it is put on.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Web: 0, Moon: 0.1, Stars: 0.05, Swirl: 0.12, Toadstool: 0.15, Bat: 0.08,
})
