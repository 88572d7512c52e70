local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local quay(things) = function(x, y) kit.object('Quay', art.renderer('quay'), things, [x, y]);

// The fjord: steep blue walls with snow on top, still green-blue water, and the cranes of the harbour far off.
stage.harbour {
  sky: ['#e8f4ff', '#5fb4ea'],
  water: ['#8fdcdc', '#4fc4cc', '#2aaec4', '#1c8fb8'],
  far: { spacing: 10, things: [diorama.thing(art, 'fjord'), diorama.thing(art, 'far_crane')] },
  landmarks: {
    spacing: 10,
    things: [
      quay([things.crane(0.4, 0.3, 0.9), things.boxes(-2.4, 0.3, 0.8)]),
      quay([things.shed(-1.8, 0.3, 1.1), diorama.pine(0.4, 0.3, 1.1), things.shed(2.3, 0.3, -0.9)]),
      quay([diorama.pine(-2.6, 0.3, 1.2), things.boxes(0, 0.3, 1), diorama.pine(2.4, 0.3, 0.9)]),
    ],
  },
  near: { spacing: 8.3, things: [diorama.thing(art, 'buoy', { buoy: diorama.afloat(8) })] },
  leftCorner: art.object('barge', [2.3, 0.05]),
  rightCorner: diorama.thing(art, 'buoy', { buoy: diorama.afloat(8) })(-1.5, 0.1, 1.2),
}
