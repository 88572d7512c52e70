local diorama = import 'lib/diorama.libsonnet';

{
  type: 'PlaneStandart',
  costume: 'pilot',
  tune: 'planes/standart/tune',
  sound: 'fly_by',
  scenery: (import 'lib/stage.libsonnet').airfield,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
