local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local barrel = diorama.thing(art, 'barrel');

stage.road {
  sky: ['#ffe9c4', '#6cb8f0'],
  meadow: ['#f7cb8f', '#f2b672'],
  verge: ['#e8a560', '#d98a45'],
  way: art.sprite('way'),
  far: { spacing: 11, things: [sized(diorama.thing(art, 'canyon'), 1.1)] },
  landmarks: {
    spacing: 4.3,
    things: [
      sized(things.cactus, 1.4), sized(things.fireHoop, 1.3), sized(things.flag, 1.5), sized(diorama.thing(art, 'grandstand'), 1.25),
      sized(things.tyres, 1.3), sized(things.mesa, 1.35), sized(things.ramp, 1.3),
    ],
  },
  near: { spacing: 3.6, things: [sized(diorama.rock, 0.7), sized(things.cactus, 0.5), sized(diorama.rock, -0.45)] },
  rightCorner: [things.tyres(-0.8, 0, 1.7), barrel(-2.3, 0.15, 1.1)],
}
