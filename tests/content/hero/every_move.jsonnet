// A hero that knows every move, and one in each costume.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local islands = import 'shell/islands.libsonnet';

kit.scene([
  hero.object(islands[0].costume.sheet, anim.animator(hero.standing { OpenMouth: hero.sitting.mouthOpen }, start='idle')),
  [
    hero.object(islands[i].costume.sheet, name=islands[i].costume.name, position=[4 * (i + 1), 0])
    for i in std.range(0, std.length(islands) - 1)
  ],
])
