local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/construction1/menu/island.libsonnet').things;
local sized = stage.sized;

local fence = diorama.thing(art, 'fence');
local bricks = diorama.thing(art, 'bricks');

stage.road {
  sky: ['#fff0d2', '#5dbdf2'],
  meadow: ['#f9dca0', '#f2c884'],
  verge: ['#eab873', '#dc9f5a'],
  way: art.sprite('way'),
  far: { spacing: 11, things: [sized(diorama.thing(art, 'skyline'), 1.1)] },
  landmarks: {
    spacing: 4.2,
    things: [
      sized(things.crane, 0.75), sized(things.sandHeap, 1.3), sized(things.house, 1.15), sized(fence, 1.2),
      sized(things.pipes, 1.2), sized(things.gearSign, 1.1), sized(bricks, 1.3),
    ],
  },
  near: { spacing: 3.4, things: [sized(things.cone, 0.6), sized(bricks, 0.6), sized(diorama.rock, 0.6), sized(things.cone, -0.5)] },
  rightCorner: [things.sandHeap(-1.2, 0, 1.3), things.cone(-2.6, 0.1, 0.9)],
}
