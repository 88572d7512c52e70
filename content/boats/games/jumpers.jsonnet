// The animator of the trampoline's hero, which each route that has a trampoline dresses in its own costume.
local anim = import 'lib/animation.libsonnet';
local jumper = import 'jumper.libsonnet';

[anim.document(jumper.controller) { address: jumper.controllerAddress }]
