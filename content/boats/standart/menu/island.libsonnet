local diorama = import 'lib/diorama.libsonnet';

{
  type: 'BoatStandart',
  costume: 'sailor',
  tune: 'boats/standart/tune',
  sound: 'horn_ship',
  scenery: (import 'lib/stage.libsonnet').harbour,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
