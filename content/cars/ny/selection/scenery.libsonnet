// The big city's avenue: towers and a bridge far off, its landmarks along the pavement, and a kiosk and a bench.
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

stage.road {
  sky: ['#ffe9d6', '#6fa8f0'],
  meadow: ['#d8d2ee', '#c7bfe6'],
  verge: ['#9ad48c', '#7cc474'],
  way: art.sprite('way'),
  far: { spacing: 11, things: [sized(diorama.thing(art, 'skyline'), 1.1)] },
  landmarks: {
    spacing: 3.2,
    things: [
      sized(things.brickFlats, 1.3), sized(things.streetLamp, 1.4), sized(things.starTower, 0.95), sized(diorama.thing(art, 'kiosk'), 1.2),
      sized(things.crownTower, 1.1), sized(things.foodCart, 1.5), sized(things.carousel, 1.4), sized(diorama.tree, 1.3),
      sized(things.trafficLight, 1.3), sized(diorama.thing(art, 'bench'), 1.1),
    ],
  },
  near: { spacing: 3.1, things: [diorama.tuft, diorama.flower, diorama.tuft, diorama.tulip] },
  rightCorner: [diorama.bush(-0.5, -0.1, 2.2), diorama.put(art, 'hydrant', -2.2, 0.2), diorama.put(art, 'mailbox', -3.4, 0.25, 0.9)],
}
