// The hero ashore at the elephant's tree, the palms and the penguins' in each costume, and the animator that they share.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local friend = import 'friend.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(friend.controller) { address: friend.controllerAddress }]
+ [
  kit.template(friend.object(island.costume.sheet), friend.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
