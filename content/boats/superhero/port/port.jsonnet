// The wizard's cliffs where the heroes keep their boats: a gate like a tower's under a pointed starry roof.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local port = import 'lib/port.libsonnet';
local render = import 'lib/render.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local sea = kit.sheet(import 'boats/sea/art.sheet');
local put(id, x, life={}, scale=1) = diorama.put(art, id, x, port.deck, scale, life=life);

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(5, 2.4) },
  scenery=[
    kit.object('Cliffs', render.ground([[-25, -0.5], [-21, 3.2], [-16, 3.8], [-11, 3], [-7.5, 2.2], [-4.6, 1.6]], -0.6, '#d8c6ee', '#b894f0',
                                       strips=[render.strip(0.4, top=0, color='#8fdf7e')])),
    // The towers keep below the buttons at the finish's own size, and the first stands clear of the chest: the widest
    // screen shows them beside the pier, and one that reached higher, or stood over the chest, made the finish stand back
    // until it showed the dome's beam whole as well.
    put('pink_tower', -20.5, scale=0.6),
    put('blue_tower', -18.2, scale=0.52),
    put('green_tower', -15.9, scale=0.45),
    // The heroes' dome throws its star into the sky, swinging slowly.
    put('hq', -11, { beam: [anim.idle.sway(8, 4), anim.idle.pulse(0.05, 1.7)] }),
    put('crystals', -14.6, { crystals: anim.idle.pulse(0.03, 2.2) }),
    particles.sparkle('Glitter', { sortingOrder: 0, radius: 0.8 }) { position: [-13, 1.4] },
    diorama.tree(-6.2, port.deck, 1.3),
    diorama.gull(-17, 8.4) { name: 'Gull' },
  ],
  land=[
    kit.object('Quay', render.ground(
      [[-24.4, -8], [-24.4, port.deck], [-4.8, port.deck], [-4.8, -8]], -8.4, '#d8c6ee', '#b894f0',
      strips=[render.strip(0.2, top=0, color='#f3ecfc')], corners=[1, 2],
    )),
    kit.object('Rock', render.ground(
      [[-27.4, -8], [-26.6, -5.2], [-25.2, -3.4], [-21, -3.1], [-17.5, -3.6], [-14, -2.9], [-10.5, -3.5], [-7.4, -3], [-4.8, -3.3]],
      -8.4, '#a98ad0', '#8a6cbc', strips=[render.strip(0.2, top=0.02, color='#c6b0e6')],
    )),
    [art.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [['potion', -12, -6.2, 0.8], ['star_stone', -16, -6.8, 0.9], ['gem_small', -19.5, -6.4, 1]]],
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [['rock_small', -14.5, -7.3, 0.9], ['shell_spiral', -9.5, -4.6, 0.5]]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -13.2, -3.4, 1, 3.1],
      ['coral_fan', -17, -3.4, 0.8, 3.9],
      ['coral', -8.6, -3.2, 0.8, 2.7],
    ]],
  ],
  pier=[put('arch', -29.2, { stars: anim.idle.breathe(0.08, 1.8) }), put('pier', -29.6)],
  night={
    dusk: ['Scenery/' + id for id in ['pink_tower', 'blue_tower', 'green_tower', 'hq', 'crystals']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/hq/beam', 'Pier/arch/stars', 'Scenery/crystals'],
    asleep: ['Scenery/Gull'],
  },
  keepsakes=[{ sheet: art, id: 'potion', scale: 0.8 }, { sheet: art, id: 'star_stone', scale: 0.9 }, { sheet: art, id: 'gem_small', scale: 1 }],
  chestArt=art,
)
