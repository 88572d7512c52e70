// The animator of the crane's driver and the helicopter's pilot, whom each route that has them dresses in its own
// costume, and the crates that the crane lifts.
local anim = import 'lib/animation.libsonnet';
local craneman = import 'craneman.libsonnet';
local crane = import 'crane.libsonnet';

[anim.document(craneman.controller) { address: craneman.controllerAddress }]
+ crane.crateTemplates
