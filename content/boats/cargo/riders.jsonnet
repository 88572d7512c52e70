// The riding hero in each costume, and the animator that they share.
local cargo = import 'cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local rider = import 'rider.libsonnet';

[anim.document(rider.controller) { address: rider.controllerAddress }]
+ [kit.template(rider.object(costume), cargo.hero(costume)) for costume in ['sailor', 'pirate']]
