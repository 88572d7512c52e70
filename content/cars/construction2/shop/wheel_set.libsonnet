// The quarry's wheels, each drawn at its own size so that a belt fits round it.
// Its address folder is spelled in Latin letters, as the garage's wheel sets are, though the cars' folder is not.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')('Construction2Wheels', kit.sheet(import 'wheels.sheet'), {
  Pebble: 0, Crystal: 0.06, Lantern: 0.1, Boulder: 0.12, Spiral: 0.16, Geode: 0.2,
}, drawn=true)
