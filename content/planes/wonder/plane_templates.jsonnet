local island = import 'island.libsonnet';

[plane.template(island.templates) for plane in island.vehicles]
