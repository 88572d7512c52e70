// The fishing hero in each costume, and the animator that they share.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local fisher = import 'fisher.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(fisher.controller) { address: fisher.controllerAddress }]
+ [
  kit.template(fisher.object(island.costume.sheet), fisher.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
