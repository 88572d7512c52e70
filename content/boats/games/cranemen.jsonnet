// The crane's driver in each costume, the animator that they share, and the crates that the crane lifts.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local craneman = import 'craneman.libsonnet';
local crane = import 'crane.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(craneman.controller) { address: craneman.controllerAddress }]
+ [
  kit.template(craneman.object(island.costume.sheet), craneman.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
+ crane.crateTemplates
