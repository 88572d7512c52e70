// The harbour city's beach: a headland far off across the bay, its landmarks on the sand, and a bin and a towel.
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

stage.road {
  sky: ['#fff3d6', '#3fb8f0'],
  meadow: ['#ffe9b0', '#f7d58a'],
  verge: ['#f7d58a', '#eab873'],
  way: art.sprite('way'),
  far: { spacing: 11, things: [sized(diorama.thing(art, 'headland'), 1.1)] },
  landmarks: {
    spacing: 3.3,
    things: [
      sized(things.terraces, 0.95), sized(things.umbrella, 1.4), sized(things.gumTree, 1.2), sized(things.lifeTower, 1.25),
      sized(diorama.thing(art, 'bin'), 1.1), sized(things.surfboards, 1.3), sized(things.kookaburra, 1.3), sized(things.lamp, 1.3),
      sized(diorama.thing(art, 'towel'), 1.1),
    ],
  },
  near: { spacing: 3.1, things: [sized(diorama.thing(art, 'sandcastle'), 0.8), diorama.tuft, sized(diorama.thing(art, 'crab_rock'), 0.7), diorama.tuft] },
  rightCorner: [diorama.palm(-0.6, -0.1, 1.6), diorama.put(art, 'sandcastle', -2.4, 0.2)],
}
