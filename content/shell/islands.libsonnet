// The islands, in the order of the menu: the one list that names every island. A first visit ends on the first.
// Each is the folder that holds its manifest, island.libsonnet; docs/recipes.md says what the folder holds.
local gathered = import 'gathered/islands.libsonnet';

local order = [
  'cars/city',
  'boats/standart',
  'planes/standart',
  'cars/zoo',
  'boats/pirate',
  'boats/industrial',
  'boats/transformers',
  'boats/superhero',
  'cars/monster_trucks',
  'cars/construction1',
  'cars/construction2',
  'planes/helicopter',
  'planes/christmas',
  'planes/halloween',
  'planes/future',
  'planes/superhero',
  'planes/wonder',
  'cars/christmas1',
  'cars/christmas2',
  'cars/crazy',
  'cars/ny',
  'cars/future',
  'cars/sydney',
  'cars/halloween1',
  'cars/halloween2',
  'boats/halloween',
  'boats/christmas',
];

local missing = [folder for folder in order if !std.objectHas(gathered, folder)];
local unplaced = [folder for folder in std.objectFields(gathered) if !std.member(order, folder)];
assert missing == [] : 'no island.libsonnet in ' + std.join(', ', missing);
assert unplaced == [] : 'no place in the order of shell/islands.libsonnet for ' + std.join(', ', unplaced);
local types = [gathered[folder].type for folder in order];
local twice = std.set([type for type in types if std.count(types, type) > 1]);
assert twice == [] : 'more than one island is ' + std.join(', ', twice);
local astray = [folder for folder in order if gathered[folder].game != std.split(folder, '/')[0]];
assert astray == [] : 'the game of an island is the folder that holds it, unlike in ' + std.join(', ', astray);

[gathered[folder] for folder in order]
