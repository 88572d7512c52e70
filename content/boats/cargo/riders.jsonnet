// The riding hero in each costume, and the animator that they share.
local cargo = import 'cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local rider = import 'rider.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(rider.controller) { address: rider.controllerAddress }]
+ [
  kit.template(rider.object(island.costume.sheet), cargo.hero(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
