local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local grassbank(things) = function(x, y) kit.object('Grassbank', art.renderer('grassbank'), things, [x, y]);

// Dusk over the pumpkin bay: a violet sky going gold at the horizon, and dark blue water.
stage.harbour {
  sky: ['#ffcf8a', '#8a7ad8'],
  water: ['#8fb8ee', '#5a8ee0', '#4478d0', '#3462bc'],
  far: { spacing: 9, things: [diorama.thing(art, 'hill_house'), diorama.thing(art, 'far_trees')] },
  landmarks: {
    spacing: 10,
    things: [
      grassbank([things.cottage(-1.6, 0.3, 1), things.pumpkins(1.9, 0.2, 0.8)]),
      grassbank([things.lantern(-2.2, 0.3, 0.9), things.ghost(0.4, 1.6, 0.9), things.bat(2.2, 4, 0.7)]),
      grassbank([things.pumpkins(-1.8, 0.3, -0.9), things.lantern(1.4, 0.3, 0.8)]),
    ],
  },
  near: { spacing: 9.1, things: [diorama.thing(art, 'bobbing_pumpkin', { bobbing_pumpkin: diorama.afloat(9) })] },
  leftCorner: art.object('jetty', [2.3, 0.05]),
  rightCorner: [things.ghost(-1.2, 0.6, 0.9), things.pumpkins(-2.6, -0.2, -0.7)],
}
