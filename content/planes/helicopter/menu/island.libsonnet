local diorama = import 'lib/diorama.libsonnet';

{
  type: 'PlaneHelicopter',
  costume: 'helicopter',
  tune: 'planes/helicopter/tune',
  sound: 'whoosh_up',
  scenery: (import 'lib/stage.libsonnet').airfield,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
