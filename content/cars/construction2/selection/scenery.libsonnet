local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/construction2/menu/island.libsonnet').things;
local sized = stage.sized;

local conveyor = diorama.thing(art, 'conveyor');
local crystals = diorama.thing(art, 'crystal_rock');

stage.road {
  sky: ['#f3ecff', '#6fb0ee'],
  meadow: ['#d9d0f0', '#c6bae6'],
  verge: ['#b3a6dc', '#9d8fcc'],
  way: art.sprite('way'),
  far: { spacing: 11, things: [sized(diorama.thing(art, 'ridge'), 1.1)] },
  landmarks: {
    spacing: 4.4,
    things: [
      sized(things.rockFace, 0.9), sized(things.pine, 1.2), sized(things.crusher, 0.95), sized(crystals, 1.2),
      sized(things.lampPost, 1.1), sized(conveyor, 1.1), sized(things.pine, 0.9),
    ],
  },
  near: { spacing: 3.4, things: [sized(things.boulders, 0.7), sized(crystals, 0.5), sized(diorama.rock, 0.7), sized(things.boulders, -0.5)] },
  rightCorner: [things.boulders(-1.2, 0, 1.3), things.lampPost(-2.8, 0.1, 0.9)],
}
