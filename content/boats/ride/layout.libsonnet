// The sea's measures, and those of the ride on it.
(import 'boats/sea/layout.libsonnet') + {
  afloat: self.waterLine + 0.5,  // the height of a boat's origin
  routeLength: 1000,
  ceiling: 12,
}
