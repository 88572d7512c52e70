local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local tuft = diorama.thing(art, 'glowTuft', { glowTuft: anim.idle.sway(5, 2) });
local beacon = diorama.thing(art, 'beacon', { beaconLight: anim.idle.pulse(0.2, 0.9) });

stage.airfield {
  sky: ['#eef2ff', '#7f9af0'],
  meadow: ['#dfe6fb', '#c8d2f4'],
  verge: ['#b9c6ee', '#9fb0e4'],
  way: art.sprite('way'),
  far: { spacing: 7.5, things: [diorama.thing(art, 'skyline'), sized(diorama.thing(art, 'skyline'), -1.2)] },
  landmarks: {
    spacing: 3.9,
    things: [
      sized(things.dome, 1.3), sized(things.tower, 1.2), sized(things.robot, 1.2), sized(things.pad, 1.3), sized(things.post, 1.3),
      diorama.thing(art, 'chargePod'),
    ],
  },
  near: { spacing: 3.1, things: [tuft, beacon, sized(tuft, 0.8), sized(beacon, 0.8)] },
  rightCorner: [sized(things.robot, 0.9)(-0.8, -0.1), beacon(-2.2, 0.1, 1.2), tuft(-3, 0.1, 1)],
}
