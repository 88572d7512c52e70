// Empty scenes whose names decide which events a transition raises.
local kit = import 'lib/kit.libsonnet';

[
  kit.scene([], address='fixtures/core/plain'),
  kit.scene([], address='fixtures/core/Garage_Selection'),
  kit.scene([], address='fixtures/core/Selection', buildIndex=90),
]
