local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local tuft = diorama.thing(art, 'snowTuft', { snowTuft: anim.idle.breathe(0.03, 2.4) });
local canes = diorama.thing(art, 'candyCanes', { cane: anim.idle.sway(6, 1.8) });

stage.airfield {
  meadow: ['#f4faff', '#dbe9fa'],
  verge: ['#e3eefc', '#c6daf4'],
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'snowHills'), sized(diorama.thing(art, 'snowHills'), -1.3)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.workshop, 1.3), sized(things.tree, 1.35), sized(things.snowman, 1.3), sized(diorama.pine, 1.3),
      sized(things.gifts, 1.4), sized(things.lamp, 1.3), diorama.thing(art, 'sled'),
    ],
  },
  near: { spacing: 3.1, things: [tuft, canes, sized(tuft, 0.8), diorama.pine] },
  rightCorner: [sized(tuft, 2)(-0.4, -0.1), canes(-2, 0.1, 1.2), sized(things.gifts, 0.8)(-3, 0.1)],
}
