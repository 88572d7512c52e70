local diorama = import 'lib/diorama.libsonnet';

{
  type: 'Car_City',
  costume: 'city',
  tune: 'cars/city/tune',
  sound: 'horn',
  scenery: (import 'lib/stage.libsonnet').road,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
