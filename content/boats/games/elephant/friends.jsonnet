// The animator of the hero ashore at the elephant's tree, the palms and the penguins', whom each route that has them
// dresses in its own costume.
local anim = import 'lib/animation.libsonnet';
local friend = import 'friend.libsonnet';

[anim.document(friend.controller) { address: friend.controllerAddress }]
