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
  ],

  // Pairs of layers whose colliders never touch.
  apart: [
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
