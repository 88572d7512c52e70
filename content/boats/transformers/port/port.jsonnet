// A coast of the dinosaurs' time, where the robot boats come home: a stone hut under a thatch, a long neck peeping over.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local port = import 'lib/port.libsonnet';
local render = import 'lib/render.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local sea = kit.sheet(import 'boats/sea/art.sheet');
local put(id, x, life={}, scale=1) = diorama.put(art, id, x, port.deck - 0.1, scale, life=life);

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(4, 2.8), peeker: [anim.idle.sway(4, 3.1), anim.idle.bob(0.08, 2.3)] },
  scenery=[
    diorama.put(art, 'volcano', -12.5, -0.8),
    particles.smoke('Ash', { sortingOrder: 0, startColor: '#fbeef5' }) { position: [-13.5, 7.2], scale: 1.4 },
    // The longneck and the beacon keep below the buttons, whole at the finish of the widest screen.
    put('longneck', -19.8, { longneck: [anim.idle.sway(2, 4.2), anim.idle.breathe(0.02, 2.6)] }, 0.55),
    diorama.palm(-23, -0.4, 1.6),
    diorama.palm(-7.6, -0.4, -1.4),
    put('beacon', -18, { light: anim.idle.pulse(0.25, 1.1) }, 0.7),
    put('nest', -10.4),
    [diorama.fern(x, port.deck, 1.2) for x in [-18.4, -13.4, -5.8]],
    diorama.gull(-15, 6.2) { name: 'Gull' },
  ],
  land=[
    kit.object('Beach', render.ground(
      [[-29, -8], [-26.4, -4.6], [-24.6, -1.2], [-23, port.deck], [-14, port.deck], [-4.8, port.deck]], -8.4, '#ffe6a8', '#e5b877',
      strips=[render.strip(0.22, top=0, color='#fff3cf')],
    )),
    kit.object('Bedrock', render.ground(
      [[-28.4, -8], [-26.2, -5.6], [-24.6, -3.4], [-21, -2.9], [-17.5, -3.5], [-14, -2.7], [-10.5, -3.4], [-7.4, -2.8], [-4.8, -3.2]],
      -8.4, '#c0a0dc', '#9572bd', strips=[render.strip(0.2, top=0.02, color='#d8c6ee')],
    )),
    [art.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [
      ['bone', -11, -6.1, 0.8],
      ['amber', -15.5, -6.6, 1],
      ['egg_small', -19, -7, 0.6],
    ]],
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [['rock_small', -13, -7.4, 0.9], ['shell_spiral', -9.5, -4.5, 0.5]]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -12.2, -3.3, 0.9, 3.3],
      ['coral', -15.6, -3.2, 0.8, 4],
      ['coral_fan', -9, -3.1, 0.7, 3.6],
    ]],
  ],
  pier=[put('arch', -29.2, { garland: anim.idle.breathe(0.08, 2.1) }), diorama.put(art, 'pier', -29.6, port.deck)],
  night={
    dusk: ['Scenery/' + id for id in ['volcano', 'longneck', 'nest', 'beacon']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/beacon/light', 'Pier/arch/garland'],
    asleep: ['Scenery/Gull'],
  },
  keepsakes=[{ sheet: art, id: 'bone', scale: 0.8 }, { sheet: art, id: 'egg_small', scale: 0.7 }, { sheet: art, id: 'amber', scale: 1 }],
  chestArt=art,
)
