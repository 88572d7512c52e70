local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import 'cars/christmas2/menu/island.libsonnet').things;
local sized = stage.sized;

local spire = diorama.thing(art, 'ice_spire', { ice_spire: anim.idle.breathe(0.02, 3) });
local hare = diorama.thing(art, 'hare', { hare_ears: anim.idle.sway(6, 1.4) });
local signpost = diorama.thing(art, 'signpost', { signpost: anim.idle.sway(1.5, 3.6) });
local tuft = diorama.thing(art, 'snow_tuft');

stage.road {
  sky: ['#e8ecff', '#8f9cf0'],
  meadow: ['#eef4ff', '#d0def8'],
  verge: ['#ffffff', '#dde8fb'],
  way: art.sprite('way'),
  far: { spacing: 8, things: [diorama.thing(art, 'far_spires'), sized(diorama.thing(art, 'far_peaks'), 1.2)] },
  landmarks: {
    spacing: 3.7,
    things: [
      sized(things.peak, 0.8), sized(things.cablecar, 1.1), sized(spire, 1.2), sized(things.hut, 1.1), sized(things.pine, 1.2),
      sized(things.crystal, 1.3), sized(signpost, 1.1), sized(things.pine, 0.95),
    ],
  },
  near: { spacing: 2.7, things: [tuft, sized(tuft, 0.7), hare, sized(tuft, 0.9)] },
  rightCorner: [tuft(-0.5, -0.1, 1.5), hare(-2.5, 0.15, -1.1), spire(-3.5, 0.1, 0.7)],
}
