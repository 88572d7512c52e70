local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

stage.road {
  way: art.sprite('way'),
  far: { spacing: 9, things: [diorama.thing(art, 'skyline')] },
  landmarks: {
    spacing: 2.9,
    things: [
      sized(things.house, 1.3), sized(things.flats, 1.3), sized(diorama.tree, 1.4), sized(things.clockTower, 1.2),
      sized(things.shop, 1.85), diorama.thing(art, 'lamp'), sized(things.bigWheel, 1.35), sized(diorama.tree, 1.2), sized(things.trafficLight, 1.3),
    ],
  },
  rightCorner: [diorama.bush(-0.5, -0.1, 2.2), diorama.put(art, 'hydrant', -2.2, 0.2), diorama.put(art, 'road_cone', -3.3, 0.3)],
  // Two pigeons fly their rounds over the roofs.
  flyers: [stage.bird([[3, 2.2], [9, 3.2], [15, 2.6], [9, 1.8]], 10), stage.bird([[20, 2.6], [26, 3.4], [31, 2.4], [25, 1.9]], 12, 4, 2)],
}
