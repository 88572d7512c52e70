local island = import 'island.libsonnet';

[boat.template(island.templates) for boat in island.vehicles]
