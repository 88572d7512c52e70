local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local shroom = diorama.thing(art, 'tinyShroom', { tinyCap: anim.idle.breathe(0.05, 2.2) });
local daisy = diorama.thing(art, 'daisy', { daisyHead: anim.idle.sway(10, 1.7) });
local aloft(thing) = function(x, y) thing(x, y + 2.8, 1.1);

stage.airfield {
  sky: ['#ffe2f2', '#9ab0f6'],
  meadow: ['#b4ec9a', '#98de86'],
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'candyHills'), sized(diorama.thing(art, 'candyHills'), -1.3)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.rainbow, 1.3), sized(things.toadstool, 1.3), aloft(things.castle), sized(things.flower, 1.3), sized(things.butterfly, 1.3),
      diorama.thing(art, 'teaTable'),
    ],
  },
  near: { spacing: 3.1, things: [daisy, shroom, sized(daisy, 0.8), diorama.tulip] },
  rightCorner: [sized(things.toadstool, 0.6)(-0.8, -0.1), daisy(-2.2, 0.1, 1.2), shroom(-3, 0.1, 1)],
  // A butterfly flutters its round among the toadstools and the flower.
  flyers: [stage.butterfly([[3, -0.2], [6, 1.2], [10, 0.4], [7, -0.6]], 9)],
}
