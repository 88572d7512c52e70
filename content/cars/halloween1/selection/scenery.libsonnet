local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/halloween1/menu/island.libsonnet').things;
local sized = stage.sized;

local tree = diorama.thing(art, 'crooked_tree', { crooked_tree: anim.idle.sway(1.5, 4.2) });
local fence = diorama.thing(art, 'fence');
local moss = diorama.thing(art, 'moss_tuft', { moss_tuft: anim.idle.breathe(0.04, 2.4) });
local toadstool = diorama.thing(art, 'little_toadstool', { little_toadstool: anim.idle.sway(5, 2.1) });

// The moon where the sun would be: a tap makes it beam, wobble or squash, as the sun does.
local moon = touch.poke(things.moon(5.4, 2.9, 1.05), [
  [0.8, anim.scale('.', [[0, 1], [0.2, 1.25], [0.45, 0.92], [0.7, 1.06], [1, 1]]), 'chime'],
  [0.8, anim.wiggle('.', 16), 'magic'],
  [0.7, anim.squash('.', 0.2), 'ding'],
]);

stage.road {
  light: moon,
  sky: ['#efe4ff', '#a48be0'],
  meadow: ['#9fe0b4', '#7fd6a0'],
  verge: ['#6cc590', '#5aa880'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_trees'), sized(diorama.thing(art, 'far_hill'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.treehouse, 0.75), sized(tree, 1.1), sized(things.toadstools, 1.2), sized(things.ghost, 0.8), sized(things.lantern, 1.1),
      sized(fence, 1.1), sized(tree, -1.0), sized(things.ghost, -0.75),
    ],
  },
  near: { spacing: 2.7, things: [moss, sized(toadstool, 0.8), sized(moss, 0.7), toadstool] },
  rightCorner: [moss(-0.5, -0.1, 1.5), toadstool(-2.5, 0.15, 1.1), things.ghost(-3.3, 0.6, -0.6)],
}
