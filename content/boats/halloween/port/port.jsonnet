// A boathouse in a giant pumpkin, on a dusky shore of crooked cottages, ghosts that bob and lanterns in the trees.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local port = import 'lib/port.libsonnet';
local render = import 'lib/render.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local sea = kit.sheet(import 'boats/sea/art.sheet');
local put(id, x, life={}) = diorama.put(art, id, x, port.deck - 0.1, life=life);
local bobbing(height, seconds) = [anim.idle.bob(height, seconds), anim.idle.sway(3, seconds * 1.3)];

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(6, 2.6), stem: anim.idle.sway(2, 3.4), face: anim.idle.breathe(0.03, 2.2) },
  scenery=[
    kit.object('Hill', render.ground([[-24, -0.5], [-20, 2.6], [-16, 3.4], [-12, 2.4], [-8, 3], [-4.8, 1.6]], -0.6, '#b7a6e0', '#9d8ad0')),
    put('tree', -21.4, { tree_lamps: anim.idle.sway(3, 2.8) }),
    put('cottage', -17.6),
    particles.smoke('Chimney', { sortingOrder: 0, startColor: '#e8e0ff' }) { position: [-16.1, 5.3], scale: 0.6 },
    put('ghosts', -13.4, { ghost_big: bobbing(0.25, 2.4), ghost_small: bobbing(0.3, 1.9) }),
    put('pumpkins', -10.6),
    put('lantern', -8.4, { lantern: anim.idle.pulse(0.08, 1.6) }),
    put('candy', -6.6),
    particles.sparkle('Fireflies', { sortingOrder: 0, radius: 3 }) { position: [-14, 3] },
  ],
  // A lawn of dusk over the shore's own rock, which shows where the shore goes down under the sea.
  land=[
    kit.object('Shore', render.ground(
      [[-29, -8], [-26.4, -4.6], [-24.6, -1.2], [-23, port.deck], [-14, port.deck], [-4.8, port.deck], [-3.6, -2.4], [-2.6, -5.4], [-2, -8.2]], -8.4, '#8fcf7a', '#6fb46a',
      strips=[render.strip(0.22, top=0, color='#b6e69a')],
    )),
    kit.object('Bedrock', render.ground(
      [[-28.4, -8], [-26.2, -5.6], [-24.6, -3.4], [-21, -2.9], [-17.5, -3.5], [-14, -2.7], [-10.5, -3.4], [-7.4, -2.8], [-4.8, -3.2], [-3.6, -4.6], [-2.9, -8.2]],
      -8.4, '#8f82c4', '#6f64a4', strips=[render.strip(0.2, top=0.02, color='#b3a8da')],
    )),
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [
      ['rock_small', -13, -7.4, 0.9],
      ['rock_big', -16.5, -6.4, 0.8],
      ['shell_spiral', -9.5, -4.5, 0.5],
    ]],
    [art.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [['pumpkins', -11.2, -6.1, 0.6], ['lantern', -14.6, -3.3, 0.5]]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -12.2, -3.3, 0.9, 3.3],
      ['weed', -9.2, -3.1, 0.7, 2.8],
      ['coral', -15.6, -3.2, 0.8, 4],
    ]],
  ],
  pier=[put('arch', -29.2, { lanterns: anim.idle.breathe(0.1, 1.9) }), diorama.put(art, 'pier', -29.6, port.deck)],
  night={
    dusk: ['Scenery/' + id for id in ['tree', 'cottage', 'pumpkins', 'candy']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/lantern', 'Scenery/tree/tree_lamps', 'Pier/arch/lanterns', 'Scenery/ghosts/ghost_big', 'Scenery/ghosts/ghost_small'],
    asleep: [],
  },
  keepsakes=[{ sheet: art, id: 'pumpkins', scale: 0.7 }, { sheet: art, id: 'candy', scale: 1 }, { sheet: art, id: 'lantern', scale: 0.8 }],
  chestArt=art,
)
