local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local cone = diorama.thing(art, 'cone', { cone: anim.idle.breathe(0.02, 2) });
local flower = diorama.thing(art, 'starFlower', { starHead: anim.idle.sway(10, 1.8) });

stage.airfield {
  sky: ['#fff0b8', '#4aa6f2'],
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'rooftops'), sized(diorama.thing(art, 'rooftops'), -1.2)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.tower, 1.3), sized(things.statue, 1.3), sized(things.searchlight, 1.3), sized(things.crates, 1.3), sized(things.flag, 1.3),
      diorama.thing(art, 'heroPodium'),
    ],
  },
  near: { spacing: 3.1, things: [flower, cone, sized(flower, 0.8), diorama.tuft] },
  rightCorner: [sized(things.crates, 1)(-0.8, -0.1), flower(-2.2, 0.1, 1.2), cone(-3, 0.1, 1)],
}
