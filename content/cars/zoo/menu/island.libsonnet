local diorama = import 'lib/diorama.libsonnet';

{
  type: 'Car_Zoo',
  costume: 'zoo',
  tune: 'cars/zoo/tune',
  sound: 'horn_bulb',
  scenery: (import 'lib/stage.libsonnet').road,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
