// A log boathouse under deep snow on a shore of fir trees hung with lights, with a toy workshop and a snowman.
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
local twinkling = anim.idle.pulse(0.06, 1.3);

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(4, 3), lights: twinkling },
  scenery=[
    kit.object('Hill', render.ground([[-24, -0.5], [-20, 2.2], [-16, 3], [-12, 2.6], [-8, 3.2], [-4.8, 1.8]], -0.6, '#e8f4ff', '#cfe4f7')),
    put('firs', -21.2, { fir_lights: twinkling }),
    put('workshop', -16.6),
    particles.smoke('Chimney', { sortingOrder: 0, startColor: '#ffffff' }) { position: [-15.1, 5.4], scale: 0.6 },
    put('snowman', -12.4),
    put('presents', -10.2),
    put('lamppost', -8.2, { lamp_glow: anim.idle.pulse(0.05, 2) }),
    put('bauble', -6.4),
    particles.snow('Snowfall', { sortingOrder: 1, radius: 12, rateOverTime: 6 }) { position: [-14, 9] },
  ],
  // Snow over the shore's own rock, which shows where the shore goes down under the sea.
  land=[
    kit.object('Shore', render.ground(
      [[-29, -8], [-26.4, -4.6], [-24.6, -1.2], [-23, port.deck], [-14, port.deck], [-4.8, port.deck], [-3.6, -2.4], [-2.6, -5.4], [-2, -8.2]], -8.4, '#fbfdff', '#d4e6f7',
      strips=[render.strip(0.22, top=0, color='#ffffff')],
    )),
    kit.object('Bedrock', render.ground(
      [[-28.4, -8], [-26.2, -5.6], [-24.6, -3.4], [-21, -2.9], [-17.5, -3.5], [-14, -2.7], [-10.5, -3.4], [-7.4, -2.8], [-4.8, -3.2], [-3.6, -4.6], [-2.9, -8.2]],
      -8.4, '#9fb4dc', '#7f94c4', strips=[render.strip(0.2, top=0.02, color='#c4d4ee')],
    )),
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [
      ['rock_small', -13, -7.4, 0.9],
      ['rock_big', -16.5, -6.4, 0.8],
      ['shell_spiral', -9.5, -4.5, 0.5],
    ]],
    [art.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [['presents', -11.2, -6.1, 0.5], ['bauble', -14.6, -3.3, 0.5]]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -12.2, -3.3, 0.9, 3.3],
      ['coral', -15.6, -3.2, 0.8, 4],
    ]],
  ],
  pier=[
    put('arch', -29.2, { garland: anim.idle.breathe(0.06, 1.9) }),
    diorama.put(art, 'pier', -29.6, port.deck),
    // Ice floes drift by the pier's end.
    diorama.put(art, 'floe', -34.5, port.deck - 0.9, 0.9, { floe: diorama.afloat(2) }),
  ],
  night={
    dusk: ['Scenery/' + id for id in ['firs', 'workshop', 'snowman', 'presents', 'bauble', 'lamppost']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/firs/fir_lights', 'Scenery/lamppost/lamp_glow', 'Pier/arch/garland'],
    asleep: [],
  },
  keepsakes=[{ sheet: art, id: 'presents', scale: 0.6 }, { sheet: art, id: 'bauble', scale: 0.7 }, { sheet: sea, id: 'anchor', scale: 0.8 }],
  chestArt=art,
)
