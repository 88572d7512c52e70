// The pilot in each costume, and the animator that they share.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local pilot = import 'pilot.libsonnet';

[anim.document(pilot.controller) { address: pilot.controllerAddress }]
+ [kit.template(pilot.object(costume), pilot.address(costume)) for costume in ['pilot', 'helicopter']]
