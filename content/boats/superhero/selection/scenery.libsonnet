local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local cliff(things) = function(x, y) kit.object('Cliff', art.renderer('cliff'), things, [x, y]);

// A bay at dusk-blue: the wizard's towers far along the cliffs, a pale moon, and stars bobbing on the water.
stage.harbour {
  sky: ['#f3e6ff', '#6fa9ec'],
  water: ['#a8d8f4', '#62c0ee', '#3aa6e2', '#2a86d0'],
  far: { spacing: 10, things: [diorama.thing(art, 'far_towers'), diorama.thing(art, 'far_moon')] },
  landmarks: {
    spacing: 10,
    things: [
      cliff([things.tower(-1.6, 0.3, 1), diorama.tree(0.6, 0.3, 1), things.crystal(2.4, 0.3, 0.9)]),
      cliff([things.hq(-0.6, 0.3, 1), diorama.bush(2.2, 0.3, 1)]),
      cliff([things.crystal(-2.2, 0.3, 1), things.tower(0.4, 0.3, -1.1), diorama.flower(2.4, 0.3, 1)]),
    ],
  },
  near: { spacing: 8.7, things: [diorama.thing(art, 'float_star', { float_star: diorama.afloat(10) })] },
  leftCorner: art.object('raft', [2.3, 0.05]),
  rightCorner: diorama.thing(art, 'float_star', { float_star: diorama.afloat(10) })(-1.5, 0.1, 1.2),
}
