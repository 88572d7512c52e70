local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local snowbank(things) = function(x, y) kit.object('Snowbank', art.renderer('snowbank'), things, [x, y]);

// A clear winter's day: a pale sky over snowy mountains, and ice floes bobbing on a cold blue sea.
stage.harbour {
  sky: ['#f4fbff', '#8fcdf5'],
  water: ['#a8e4f7', '#6ccdf0', '#45b8e8', '#2f9fda'],
  far: { spacing: 9, things: [diorama.thing(art, 'mountains'), diorama.thing(art, 'far_firs')] },
  landmarks: {
    spacing: 10,
    things: [
      snowbank([things.tree(-1.8, 0.3, 0.9), things.presents(1.6, 0.2, 0.8)]),
      snowbank([things.cabin(-1.4, 0.3, 0.85), things.snowman(1.8, 0.3, 0.8)]),
      snowbank([things.penguin(-1.8, 0.3, 0.9), things.tree(1, 0.3, 0.75), things.penguin(2.6, 0.3, -0.7)]),
    ],
  },
  near: { spacing: 7.3, things: [diorama.thing(art, 'ice_floe', { ice_floe: diorama.afloat(5) })] },
  leftCorner: art.object('jetty', [2.3, 0.05]),
  rightCorner: [things.snowman(-1.4, 0.6, 0.8), things.presents(-2.8, -0.2, -0.7)],
}
