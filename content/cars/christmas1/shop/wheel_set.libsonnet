// The snowy town's wheels, each by how much larger than a car's own it is put on; the skis hang a runner under theirs.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')((import '../island.libsonnet').templates + 'Wheels', kit.sheet(import 'wheels.sheet'), {
  Candy: 0, Snowflake: 0.1, Cookie: 0.05, Ornament: 0.15, Wreath: 0.12, Ski: 0,
}, runners={ Ski: (import 'runner.libsonnet').runner })
