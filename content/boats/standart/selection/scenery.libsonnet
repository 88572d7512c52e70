local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local islet(things) = function(x, y) kit.object('Islet', art.renderer('islet'), things, [x, y]);
local bobbing(id) = diorama.thing(diorama.sea, id, { [id]: diorama.afloat(6) });

stage.harbour {
  far: { spacing: 11, things: [diorama.thing(art, 'headland'), diorama.thing(diorama.sea, 'far_palms')] },
  landmarks: {
    spacing: 10,
    things: [
      islet([diorama.tree(-2, 0.4, 1.1), things.lighthouse(1, 0.4, 1.25), diorama.rock(2.4, 0.2)]),
      islet([diorama.palm(-2.4, 0.3, 1.3), things.boathouse(0, 0.4, 1.3), things.hut(2.4, 0.3)]),
      islet([things.parasol(-2.3, 0.2), things.hut(-0.3, 0.4, 1.2), diorama.palm(2, 0.3, -1.4), things.dolphin(5, 0.2, 0.8)]),
    ],
  },
  near: { spacing: 7.3, things: [bobbing('duck'), bobbing('buoy'), bobbing('turtle')] },
  leftCorner: art.object('jetty', [2.2, 0.05]),
  rightCorner: things.dolphin(-1.5, 0.2, -1.1),
  // Two gulls fly their rounds over the lighthouse and the harbour.
  flyers: [stage.bird([[2, 2.6], [8, 3.6], [14, 2.9], [8, 2.1]], 10), stage.bird([[18, 3], [24, 3.8], [29, 2.8], [23, 2.4]], 13, 4, 2, 0.9)],
}
