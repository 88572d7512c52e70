// A hideout in a sea cave, beside a beach.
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

port.port(
  (import '../island.libsonnet').port,
  art,
  life={ sign: anim.idle.sway(4, 3) },
  scenery=[
    kit.object('Crag', render.ground([[-22, -0.5], [-18, 2], [-14.5, 2.4], [-11, 4.4], [-8, 3.6], [-5, 4.2]], -0.6, '#a3e0a8', '#7fcf98')),
    // At the finish the lookout stands whole beside the chest on a wide screen, low enough to keep clear of the
    // buttons, and the palm with its gold on a wider one; the cannon and the kegs keep to the boathouse's side.
    diorama.palm(-18.1, -0.4, 1.7),
    diorama.palm(-12.6, -0.4, -1.5),
    put('lookout', -21.1, { flag: [anim.idle.sway(7, 1.2), anim.idle.breathe(0.14, 0.8)] }) { scale: [0.8, 0.8] },
    particles.smoke('Cooking', { sortingOrder: 0 }) { position: [-8.9, 3.7], scale: 0.7 },
    put('wreck_hut', -9.9),
    put('kegs', -13.6),
    put('gold', -17.2),
    put('cannon', -15),
    diorama.gull(-16, 4.8) { name: 'Gull' },
  ],
  // Sand over the cave's own rock, which shows where the beach goes down under the sea.
  land=[
    kit.object('Beach', render.ground(
      [[-29, -8], [-26.4, -4.6], [-24.6, -1.2], [-23, port.deck], [-14, port.deck], [-4.8, port.deck]], -8.4, '#ffe6a8', '#e5b877',
      strips=[render.strip(0.22, top=0, color='#fff3cf')],
    )),
    kit.object('Bedrock', render.ground(
      [[-28.4, -8], [-26.2, -5.6], [-24.6, -3.4], [-21, -2.9], [-17.5, -3.5], [-14, -2.7], [-10.5, -3.4], [-7.4, -2.8], [-4.8, -3.2]],
      -8.4, '#a9a1d4', '#7f78ae', strips=[render.strip(0.2, top=0.02, color='#cbc5ea')],
    )),
    [sea.object(thing[0], [thing[1], thing[2]], 2, scale=thing[3]) for thing in [
      ['chest_small', -11, -6.1, 0.75],
      ['rock_small', -13, -7.4, 0.9],
      ['rock_big', -16.5, -6.4, 0.8],
      ['shell_spiral', -9.5, -4.5, 0.5],
      ['shell_spiral', -14.2, -3.2, -0.45],
    ]],
    [parts.object(thing[0], [thing[1], thing[2]], 3, scale=thing[3], components=anim.idle.sway(5, thing[4])) for thing in [
      ['weed', -12.2, -3.3, 0.9, 3.3],
      ['weed', -9.2, -3.1, 0.7, 2.8],
      ['coral', -15.6, -3.2, 0.8, 4],
    ]],
  ],
  pier=[put('arch', -29.2, { lanterns: anim.idle.breathe(0.1, 1.9) }), diorama.put(art, 'pier', -29.6, port.deck)],
  night={
    dusk: ['Scenery/' + id for id in ['lookout', 'wreck_hut', 'kegs', 'cannon']] + ['Pier/pier', 'Pier/arch'],
    glow: ['Scenery/gold', 'Pier/arch/lanterns'],
    asleep: ['Scenery/Gull'],
  },
  keepsakes=[{ sheet: art, id: 'cannon', scale: 0.85 }, { sheet: art, id: 'kegs', scale: 0.75 }, { sheet: art, id: 'gold', scale: 1 }],
)
