// A seaside town on a stone quay.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local port = import 'lib/port.libsonnet';
local render = import 'lib/render.libsonnet';

local art = kit.sheet(import 'art.sheet');
local sea = kit.sheet(import 'boats/sea/art.sheet');
local put(id, x, life={}) = diorama.put(art, id, x, port.deck, life=life);
local quay(name, height, renderer) = kit.object(name, renderer, position=[-14.5, port.deck - height / 2]);

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ lifebelt: anim.idle.sway(5, 2.8) },
  scenery=[
    kit.object('Hill', render.ground([[-23.5, -0.5], [-19, 2.4], [-13, 3.3], [-8, 2.6], [-4.6, 2]], -0.6, '#a8e6a0', '#8fd98c')),
    // The first stands whole beside the lighthouse on the widest screen, and wholly off the right edge of a 16:9 one.
    [diorama.tree(x, port.deck, 1.5) for x in [-18.5, -6.2]],
    // Beside the finish's chest on a wide screen, and low enough to keep clear of the buttons.
    put('lighthouse', -21.2, { beacon: anim.idle.pulse(0.3, 2) }) { scale: [0.9, 0.9] },
    put('clock_house', -17),
    put('gabled', -12.9),
    put('fish_shop', -9.2),
    put('barrels', -15),
    diorama.gull(-19, 4.6) { name: 'Gull1' },
    diorama.gull(-10, 4.9, 0.8) { name: 'Gull2' },
  ],
  land=[
    quay('Quay', 8, render.tiled(art.sprite('stones'), [19, 8])),
    quay('Kerb', 0.36, render.sliced('common/ui#rounded', [19.4, 0.36], color='#ebe8f7')),
  ],
  pier=[put('arch', -29.2, { bunting: anim.idle.breathe(0.1, 1.9) }), put('pier', -29.6)],
  night={
    dusk: ['Scenery/' + id for id in ['lighthouse', 'clock_house', 'gabled', 'fish_shop', 'barrels']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/lighthouse/beacon'],
    asleep: ['Scenery/Gull1', 'Scenery/Gull2'],
  },
  keepsakes=[{ sheet: art, id: 'barrels', scale: 1.1 }, { sheet: sea, id: 'anchor', scale: 0.9 }, { sheet: sea, id: 'amphora', scale: 0.85 }],
  chestArt=art,
)
