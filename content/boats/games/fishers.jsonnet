// The animator of the fishing hero, which each route that has a fishing island dresses in its own costume.
local anim = import 'lib/animation.libsonnet';
local fisher = import 'fisher.libsonnet';

[anim.document(fisher.controller) { address: fisher.controllerAddress }]
