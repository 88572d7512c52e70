// The first building site's wheels, each drawn at its own size so that a belt fits round it.
// Its address folder is spelled in Latin letters, as the garage's wheel sets are, though the cars' folder is not.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')('Construction1Wheels', kit.sheet(import 'wheels.sheet'), {
  Rim: 0, Bolt: 0.05, Cog: 0.1, Star: 0.12, Sunny: 0.15, Chunky: 0.2,
}, drawn=true)
