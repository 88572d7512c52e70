local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local pinwheel = diorama.thing(art, 'pinwheel', { vanes: anim.idle.spin(-1.6) });
local aloft(thing) = function(x, y) thing(x, y + 3.6, 0.9);

stage.airfield {
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'fields'), sized(diorama.thing(art, 'fields'), -1.3)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.tower, 1.2), sized(things.hangar, 1.35), aloft(things.balloon), sized(things.windmill, 1.35), sized(diorama.tree, 1.3),
      sized(things.windsock, 1.3), diorama.thing(art, 'luggage'),
    ],
  },
  rightCorner: [diorama.bush(-0.4, -0.1, 2), pinwheel(-2, 0.1, 1.2), pinwheel(-3, 0.1, 0.85)],
  // A bird flies its round between the balloon and the windmill.
  flyers: [stage.bird([[4, 2.6], [10, 3.6], [16, 3], [10, 2.2]], 12, 4)],
}
