// The pilot in each costume, and the animator that they share.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local pilot = import 'pilot.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(pilot.controller) { address: pilot.controllerAddress }]
+ [
  kit.template(pilot.object(island.costume.sheet), pilot.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'planes'
]
