local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local meerkat = diorama.thing(art, 'meerkat', { meerkat: anim.idle.breathe(0.06, 1.6) });

stage.road {
  sky: ['#fff6d0', '#5cc4f2'],
  meadow: ['#e3ea86', '#cfdf6c'],
  verge: ['#a9d254', '#86bd45'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_grove'), sized(diorama.thing(art, 'table_mountain'), 1.25)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.acacia, 1.3), sized(things.giraffe, 1.25), diorama.thing(art, 'fence'), sized(things.gate, 1.4), sized(things.lion, 1.3),
      sized(things.acacia, -1.5), sized(things.elephant, -1.35), sized(things.flamingo, 1.3),
    ],
  },
  near: { spacing: 2.7, things: [diorama.tuft, sized(diorama.fern, 0.5), diorama.tuft, sized(diorama.rock, 0.8)] },
  rightCorner: [diorama.fern(-0.5, -0.1, 1.5), meerkat(-2.5, 0.15, -1.1), meerkat(-3.3, 0.15, -0.8)],
  // A bird flies its round over the acacias, another far off, and a butterfly flutters over the grass.
  flyers: [stage.bird([[4, 2.4], [10, 3.4], [16, 2.8], [10, 2]], 11), stage.bird([[22, 3], [28, 3.6], [33, 2.8], [27, 2.3]], 14, 5, 3, 0.8), stage.butterfly([[12, -0.3], [15, 1], [19, 0.2], [16, -0.7]], 8, 1)]
}
