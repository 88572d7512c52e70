// The islands, in the order of the menu. A first visit ends on the first. docs/shell.md says what an island gives.
[
  import 'cars/city/menu/island.libsonnet',
  import 'boats/standart/menu/island.libsonnet',
  import 'planes/standart/menu/island.libsonnet',
  import 'cars/zoo/menu/island.libsonnet',
  import 'boats/pirate/menu/island.libsonnet',
  import 'cars/monster_trucks/menu/island.libsonnet',
  import 'planes/helicopter/menu/island.libsonnet',
]
