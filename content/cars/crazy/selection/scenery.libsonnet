local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/crazy/menu/island.libsonnet').things;
local sized = stage.sized;

local lolly = diorama.thing(art, 'lolly_tree', { lolly_tree: anim.idle.sway(2, 3.4) });
local floss = diorama.thing(art, 'candyfloss_stand', { floss: anim.idle.breathe(0.06, 1.6) });
local balloon = diorama.thing(art, 'balloon', { balloon_top: [anim.idle.sway(8, 2.2), anim.idle.bob(0.05, 1.7)] });
local tuft = diorama.thing(art, 'grass_tuft');

stage.road {
  sky: ['#fff2f8', '#7fcdf5'],
  meadow: ['#c9f0c4', '#a6e0a8'],
  verge: ['#9ee0a0', '#7fd18a'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_tents'), sized(diorama.thing(art, 'far_coaster'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.bigWheel, 1.25), sized(things.tent, 1.2), sized(lolly, 1.1), sized(things.carousel, 1.2), sized(things.helterSkelter, 1.1),
      sized(floss, 1.2), sized(things.tent, -1.1), sized(things.balloons, 1.1),
    ],
  },
  near: { spacing: 2.7, things: [tuft, balloon, sized(tuft, 0.8), diorama.flower] },
  rightCorner: [tuft(-0.5, -0.1, 1.5), balloon(-2.4, 0.15, 1.1), balloon(-3.2, 0.15, -0.9)],
}
