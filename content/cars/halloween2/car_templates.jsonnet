local car = import 'lib/car.libsonnet';
local island = import 'island.libsonnet';

[car.template(design, island.templates) for design in island.vehicles]
