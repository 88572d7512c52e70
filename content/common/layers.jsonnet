{
  kind: 'asset',
  type: 'Layers',
  address: 'Layers',

  names: [
    'Default',
    'UI',
    'Water',
    'Cars',
    'NoOscillation',
    'Boat',
    'Cargo',  // what the child carries in the boats' ride
    'Stowed',  // cargo in the hold
    'CargoZone',  // the hold and the hero's mouth
  ],

  // Pairs of layers whose colliders never touch.
  apart: [
    ['Cargo', 'Boat'],
    ['Stowed', 'Boat'],
    ['Stowed', 'Default'],
    ['Stowed', 'Water'],
    ['CargoZone', 'Default'],
    ['CargoZone', 'Water'],
  ],

  // From back to front.
  sorting: [
    'Sky',
    'Far',
    'Background',
    'Middle_1',
    'Middle_2',
    'FlyingObjects',
    'FlyingCharacters',
    'FollowingCharacters',
    'Default',
    'Vehicle',
    'OverVehicle',
    'ForegroundObjects',
    'Effects',
    'UI',
  ],
}
