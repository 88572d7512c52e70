// A working harbour at the head of a fjord: a red boat shed under snowy walls, a container crane over the quay.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local port = import 'lib/port.libsonnet';
local render = import 'lib/render.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local sea = kit.sheet(import 'boats/sea/art.sheet');
local put(id, x, life={}, scale=1) = diorama.put(art, id, x, port.deck, scale, life=life);

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(4, 2.6) },
  scenery=[
    diorama.put(art, 'mountain', -13, -0.8),
    diorama.put(art, 'waterfall', -18.2, -0.5, 0.85, life={ waterfall: anim.idle.pulse(0.015, 1.3) }),
    [diorama.pine(x, port.deck, s) for s in [1.3] for x in [-23.2, -19.8]],
    put('red_house', -21.6),
    put('yellow_house', -18.1),
    put('white_house', -14.8),
    // The crane carries its container along the boom and back, over the stacks on the quay. Crane and stacks stand
    // wholly left of the boathouse, out of the start's view, which ends at the house's roof.
    put('gantry', -11.4, { trolley: anim.player(9, anim.move('.', x=[[0, 0], [0.4, -9], [0.55, -9], [1, 0]])) }, 0.55),
    put('containers', -9.7),
    put('drums', -12.3),
    put('tyre', -13.3),
    diorama.gull(-20, 5.2) { name: 'Gull1' },
    diorama.gull(-12, 7.6, 0.8) { name: 'Gull2' },
  ],
  // A concrete quay with a yellow edge, on the fjord's rock, which goes down steeply under the water.
  land=[
    kit.object('Quay', render.ground(
      [[-24.4, -8], [-24.4, port.deck], [-4.8, port.deck], [-4.8, -8]], -8.4, '#c6c9e6', '#a9acd6',
      strips=[render.strip(0.18, top=0, color='#ffd23f'), render.strip(0.5, top=-0.3, color='#b3b6dc')], corners=[1, 2],
    )),
    kit.object('Rock', render.ground(
      [[-27.4, -8], [-26.6, -5.2], [-25.2, -3.4], [-21, -3.1], [-17.5, -3.6], [-14, -2.9], [-10.5, -3.5], [-7.4, -3], [-4.8, -3.3]],
      -8.4, '#8fb0d0', '#6f8fb8', strips=[render.strip(0.2, top=0.02, color='#b6d0e8')],
    )),
    [put('bollard', x, scale=1.1) for x in [-23.4, -16.2, -6]],
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [
      ['anchor', -12, -6.2, 0.8],
      ['rock_small', -15, -7.3, 0.9],
      ['rock_big', -19.5, -6.5, 0.8],
      ['shell_spiral', -9.5, -4.6, 0.5],
    ]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -13.2, -3.4, 1, 3.1],
      ['weed', -8.6, -3.2, 0.8, 2.7],
      ['coral_fan', -17, -3.4, 0.8, 3.9],
    ]],
  ],
  pier=[
    put('arch', -29.2, { lamps: anim.idle.breathe(0.08, 1.6) }),
    diorama.put(art, 'pier', -29.6, port.deck),
  ],
  night={
    dusk: ['Scenery/' + id for id in ['mountain', 'red_house', 'yellow_house', 'white_house', 'gantry', 'containers', 'drums', 'tyre']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Pier/arch/lamps', 'Scenery/gantry/trolley'],
    asleep: ['Scenery/Gull1', 'Scenery/Gull2'],
  },
  keepsakes=[{ sheet: art, id: 'drums', scale: 0.7 }, { sheet: art, id: 'tyre', scale: 1 }, { sheet: art, id: 'crate_box', scale: 1.2 }],
  chestArt=art,
)
