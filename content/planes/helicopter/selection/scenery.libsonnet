local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;
local sized = stage.sized;

local toadstool = diorama.thing(art, 'toadstool', { toadstool: anim.idle.breathe(0.05) });

stage.airfield {
  meadow: ['#a3e6b0', '#7fd99a'],
  verge: ['#56c483', '#35a56e'],
  far: { spacing: 11, things: [diorama.thing(art, 'range')] },
  landmarks: {
    spacing: 3.5,
    things: [
      sized(diorama.pine, 1.6), sized(things.station, 1.3), sized(things.turbine, 1.25), sized(diorama.pine, 1.2), sized(things.peaks, 1.2),
      sized(things.goat, -1.1), sized(diorama.pine, 1.7), diorama.thing(art, 'tent'),
    ],
  },
  // Each helicopter waits on its pad, skids down.
  stand(i): [art.object('helipad', [0, -0.05]), super.stand(i)],
  rightCorner: [diorama.pine(-0.4, -0.3, 1.6), toadstool(-1.9, 0.2), toadstool(-2.7, 0.15, 0.7)],
}
