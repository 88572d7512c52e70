local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local sandbank(things) = function(x, y) kit.object('Sandbank', art.renderer('sandbank'), things, [x, y]);

// A warm coast of the dinosaurs' time: far volcanoes and long necks, ferns on the sandbanks, eggs bobbing by.
stage.harbour {
  sky: ['#fff0d6', '#6cbcef'],
  water: ['#9eeadf', '#58d2cf', '#30bccf', '#1e9fc6'],
  far: { spacing: 10, things: [diorama.thing(art, 'far_volcano'), diorama.thing(art, 'far_dino')] },
  landmarks: {
    spacing: 10,
    things: [
      sandbank([diorama.palm(-2.4, 0.2, -1.3), things.volcano(0.6, 0.3, 0.9), diorama.fern(3, 0.1, 0.7)]),
      sandbank([things.beacon(-1.2, 0.3, 1.1), things.eggs(0.8, 0.3, 1), diorama.palm(2.6, 0.2, 1.3)]),
      sandbank([diorama.fern(-2, 0.3, 0.9), things.longneck(0.6, 0.2, 0.9), diorama.palm(3, 0.3, 1.1)]),
    ],
  },
  near: { spacing: 8.1, things: [diorama.thing(art, 'egg', { egg: diorama.afloat(9) })] },
  leftCorner: art.object('rock', [2.3, 0.05]),
  rightCorner: diorama.thing(art, 'egg', { egg: diorama.afloat(9) })(-1.5, 0.1, 1.2),
}
