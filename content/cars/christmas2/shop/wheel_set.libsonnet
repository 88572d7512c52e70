// The ice mountain's wheels, each by how much larger than a car's own it is put on; the skis hang a runner under theirs.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Crystal: 0, Aurora: 0.08, Frost: 0.04, Glacier: 0.12, Starlight: 0.1, Ski: 0,
}, runners={ Ski: (import 'runner.libsonnet').runner })
