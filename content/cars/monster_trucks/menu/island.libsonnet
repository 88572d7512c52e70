local diorama = import 'lib/diorama.libsonnet';

{
  type: 'Car_MonsterTrucks',
  costume: 'monster_trucks',
  tune: 'cars/monster_trucks/tune',
  sound: 'horn_truck',
  scenery: (import 'lib/stage.libsonnet').road,
  diorama: [diorama.palm(-1, 0, 1.5)],
  vehicle: diorama.bush(1, 0),
}
