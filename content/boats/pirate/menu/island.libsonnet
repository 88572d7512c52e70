local diorama = import 'lib/diorama.libsonnet';

{
  type: 'BoatPirate',
  costume: 'pirate',
  tune: 'boats/pirate/tune',
  sound: 'bell_ship',
  scenery: (import 'lib/stage.libsonnet').harbour,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
