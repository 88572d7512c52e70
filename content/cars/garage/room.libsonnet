// The workshop of the cars garages, which each island colours and furnishes with its own props.
local garage = import 'lib/garage.libsonnet';

garage.workshop
