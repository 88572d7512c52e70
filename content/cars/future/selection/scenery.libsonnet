local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/future/menu/island.libsonnet').things;
local sized = stage.sized;

local glowTree = diorama.thing(art, 'glow_tree', { glow_tree: anim.idle.breathe(0.04, 2.6) });
local lamp = diorama.thing(art, 'lamp_post', { lamp_orb: anim.idle.pulse(0.1, 1.4) });
local bot = diorama.thing(art, 'bot', { bot_body: [anim.idle.bob(0.08, 1.1), anim.idle.sway(5, 2.2)] });
local hedge = diorama.thing(art, 'hedge');

stage.road {
  sky: ['#f1ecff', '#72c3f2'],
  meadow: ['#d7f5e6', '#b4e8cf'],
  verge: ['#a6ebbd', '#7fd6a0'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_towers'), sized(diorama.thing(art, 'far_monorail'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.tower, 1.2), sized(things.dome, 1.2), sized(glowTree, 1.1), sized(things.spire, 1.1), sized(things.rocket, 1.2),
      sized(lamp, 1.2), sized(things.tower, -1.0), sized(things.hoverPad, 1.1),
    ],
  },
  near: { spacing: 2.7, things: [hedge, bot, sized(hedge, 0.8), diorama.flower] },
  rightCorner: [hedge(-0.5, -0.1, 1.5), bot(-2.4, 0.15, 1.1), bot(-3.2, 0.15, -0.9)],
}
