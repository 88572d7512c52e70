local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';
local touch = import 'lib/touch.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/halloween2/menu/island.libsonnet').things;
local sized = stage.sized;

local corn = diorama.thing(art, 'corn', { corn: anim.idle.sway(2.5, 3.6) });
local pile = diorama.thing(art, 'pumpkin_pile', { pumpkin_pile: anim.idle.breathe(0.03, 3) });
local tuft = diorama.thing(art, 'leaf_tuft', { leaf_tuft: anim.idle.sway(4, 2.4) });
local apple = diorama.thing(art, 'candy_apple', { candy_apple: anim.idle.sway(5, 2.1) });

// The moon where the sun would be: a tap makes it beam, wobble or squash, as the sun does.
local moon = touch.poke(things.moon(5.4, 2.9, 1.05), [
  [0.8, anim.scale('.', [[0, 1], [0.2, 1.25], [0.45, 0.92], [0.7, 1.06], [1, 1]]), 'chime'],
  [0.8, anim.wiggle('.', 16), 'magic'],
  [0.7, anim.squash('.', 0.2), 'ding'],
]);

stage.road {
  light: moon,
  sky: ['#fff0d6', '#ffb27a'],
  meadow: ['#f4d77a', '#e8c060'],
  verge: ['#c9d25a', '#a8b84a'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_field'), sized(diorama.thing(art, 'far_barn'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.house, 0.8), sized(corn, 1.1), sized(things.scarecrow, 1.0), sized(things.bales, 1.0), sized(things.lanterns, 1.0),
      sized(pile, 1.2), sized(corn, -1.0), sized(things.house, -0.7),
    ],
  },
  near: { spacing: 2.7, things: [tuft, sized(apple, 0.8), sized(tuft, 0.7), pile] },
  rightCorner: [tuft(-0.5, -0.1, 1.5), pile(-2.5, 0.15, 0.8), apple(-3.3, 0.15, -1.0)],
}
