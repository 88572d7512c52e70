// The trampoline's hero in each costume, and the animator that they share.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local jumper = import 'jumper.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(jumper.controller) { address: jumper.controllerAddress }]
+ [
  kit.template(jumper.object(island.costume.sheet), jumper.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
