// Everything of the flight's scene that lies around the plane, as a list of objects. docs/planes.md has the map.
[
  import 'ground/ground.libsonnet',
  import 'air/air.libsonnet',
  import 'scenery.libsonnet',
  (import 'air/things.libsonnet').objects,
  (import 'air/devices.libsonnet').objects,
  (import 'stations/stations.libsonnet').objects,
  (import 'air/props.libsonnet').objects,
  (import 'air/welcome.libsonnet').objects,
]
