local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/christmas1/menu/island.libsonnet').things;
local sized = stage.sized;

local penguin = diorama.thing(art, 'penguin', { penguin: anim.idle.sway(4, 1.6) });
local cane = diorama.thing(art, 'candy_cane', { candy_cane: anim.idle.sway(2, 3.4) });
local gifts = diorama.thing(art, 'gift_pile', { gift_pile: anim.idle.breathe(0.03, 2) });
local tuft = diorama.thing(art, 'snow_tuft');

stage.road {
  sky: ['#eaf7ff', '#8fd3f7'],
  meadow: ['#f4faff', '#dcecf8'],
  verge: ['#ffffff', '#e2f0fa'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_pines'), sized(diorama.thing(art, 'far_peaks'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.tree, 1.2), sized(things.house, 1.2), sized(cane, 1.2), sized(things.snowman, 1.25), sized(things.lamp, 1.1),
      sized(things.house, -1.1), sized(gifts, 1.2), sized(things.tree, 0.95),
    ],
  },
  near: { spacing: 2.7, things: [tuft, sized(tuft, 0.7), penguin, sized(tuft, 0.9)] },
  rightCorner: [tuft(-0.5, -0.1, 1.5), penguin(-2.5, 0.15, -1.1), penguin(-3.3, 0.15, -0.8)],
}
