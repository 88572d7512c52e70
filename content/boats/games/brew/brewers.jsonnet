// The animator of the mushroom brew's hero, whom each route that has the brew dresses in its own costume, and the
// brew's mushrooms and gifts.
local anim = import 'lib/animation.libsonnet';
local brewer = import 'brewer.libsonnet';
local brew = import 'brew.libsonnet';

[anim.document(brewer.controller) { address: brewer.controllerAddress }]
+ brew.templates
