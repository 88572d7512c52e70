// A hero that knows every move, and one in each costume.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';

kit.scene([
  hero.object('pilot', anim.animator(hero.standing { OpenMouth: hero.sitting.mouthOpen }, start='idle')),
  [hero.object(hero.costumes[i], name=hero.costumes[i], position=[4 * (i + 1), 0]) for i in std.range(0, std.length(hero.costumes) - 1)],
])
