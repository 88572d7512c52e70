local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/city/shop/wheels#' + key;

[
  { name: 'Roadster', art: kit.sheet(import 'cars/roadster.sheet'), wheel: wheel('Classic'), engine: 'engine_race', horn: 'horn' },
]
