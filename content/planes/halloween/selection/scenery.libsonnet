local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local tuft = diorama.thing(art, 'grassTuft', { grassTuft: anim.idle.sway(6, 2.2) });
local mushroom = diorama.thing(art, 'mushroom', { cap: anim.idle.sway(5, 2.6) });
local aloft(thing) = function(x, y) thing(x, y + 2.6, 1.2);

stage.airfield {
  sky: ['#e6dcf7', '#9a8ee0'],
  meadow: ['#9bd48a', '#7fc078'],
  verge: ['#6fae6a', '#56965a'],
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'duskHills'), sized(diorama.thing(art, 'duskHills'), -1.3)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.house, 1.3), sized(things.pumpkins, 1.4), aloft(things.ghost), sized(things.tree, 1.3), sized(things.lantern, 1.3),
      diorama.thing(art, 'candyBasket'),
    ],
  },
  near: { spacing: 3.1, things: [tuft, mushroom, sized(tuft, 0.8), sized(mushroom, 0.8)] },
  rightCorner: [sized(things.pumpkins, 1.1)(-0.6, -0.1), mushroom(-2.2, 0.1, 1.2), tuft(-3, 0.1, 1)],
}
