// The hero of the mushroom brew in each costume, the animator that they share, and the brew's mushrooms and gifts.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local brewer = import 'brewer.libsonnet';
local brew = import 'brew.libsonnet';
local islands = import 'gathered/islands.libsonnet';

[anim.document(brewer.controller) { address: brewer.controllerAddress }]
+ [
  kit.template(brewer.object(island.costume.sheet), brewer.address(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'boats'
]
+ brew.templates
