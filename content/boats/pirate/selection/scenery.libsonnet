local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;
local palm = stage.palmInTheWind;

local sandbank(things) = function(x, y) kit.object('Sandbank', art.renderer('sandbank'), things, [x, y]);

stage.harbour {
  sky: ['#ffe9cf', '#62b4ee'],
  water: ['#8fe8e0', '#4fd0d4', '#2bbcd0', '#1c9fc4'],
  far: { spacing: 9, things: [diorama.thing(art, 'sea_stacks'), diorama.thing(art, 'volcano')] },
  landmarks: {
    spacing: 10,
    things: [
      sandbank([palm(-2.4, 0.2, -1.4), things.skullRock(0.6, 0.3, 1.35), diorama.fern(3, 0.1, 0.7)]),
      sandbank([things.lookout(-1.2, 0.4, 1.25), things.parrot(-1.2, 5, 0.8), things.chest(1, 0.3, 1.2), palm(2.6, 0.2, 1.3)]),
      sandbank([palm(-1, 0.4, -1.5), palm(0.2, 0.4, 1.1), diorama.rock(2, 0.2, 1.4), things.tentacle(5, -0.2)]),
    ],
  },
  near: { spacing: 9.1, things: [diorama.thing(art, 'bottle', { bottle: diorama.afloat(9) })] },
  leftCorner: art.object('raft', [2.3, 0.05]),
  rightCorner: [things.tentacle(-0.9, -0.2, 1.3), things.tentacle(-2.2, -0.2, -0.8)],
}
