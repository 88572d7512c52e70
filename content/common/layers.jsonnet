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
    'Plane',  // the plane and its pilot, for fingers and the sponge: the sky meets the plane's hit trigger instead
    'Upgrades',  // what the garage put on a car, on the road
    'Sensor',  // wide areas that only feel what comes near, and let fingers through
    'Fingers',  // what only fingers find, such as the sky that steers the plane
    'Toys',  // what floats about the boats' sea for a finger to push, and the boat to bump
  ],

  unpicked: ['Sensor'],

  // Pairs of layers whose colliders never touch.
  apart: [
    ['Cargo', 'Boat'],
    ['Stowed', 'Boat'],
    ['Stowed', 'Default'],
    ['Stowed', 'Water'],
    ['CargoZone', 'Default'],
    ['CargoZone', 'Water'],
    ['Upgrades', 'Cars'],
  ] + [[alone, layer] for alone in ['Plane', 'Fingers'] for layer in self.names],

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
