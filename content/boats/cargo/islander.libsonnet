// Whoever lives on an island. The sheet draws the body and marks where the face goes (docs/boats.md lists its parts);
// all of them move alike.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local face = kit.sheet(import 'parts.sheet');
local sides = ['Left', 'Right'];

local ears(degrees, times) = anim.optional([anim.sway('EarLeft', degrees, times), anim.sway('EarRight', -degrees, times, 0.1)]);
local wag(times) = anim.optional(anim.sway('Tail', 10, times));
local laughing = anim.optional([anim.hide('Smile'), anim.show('Laugh'), anim.repeat(3, anim.turn('Jaw', [0, 16, 0]))]);
local beaming = [[anim.hide('Open' + side), anim.show('Happy' + side)] for side in sides];
local speak = anim.event(0.05, 'PlaySound');
local rest = anim.next('Idle', fade=0.2);

local states = {
  Idle: anim.loop(4.4, [
    anim.breathe('Figure', 0.02, 2),
    anim.sway('Head', 3),
    anim.sway('ArmLeft', 9, 2),
    anim.sway('ArmRight', 5, 2, 0.3),
    anim.blink(['OpenLeft', 'OpenRight'], span=0.05),
    ears(4, 2),
    wag(2),
  ]),
  Greeting: anim.once(1.8, [anim.sway('ArmLeft', 26, 4), anim.turn('Head', [0, 8, 8, 8, 0]), anim.during(0, 0.45, anim.hop('Figure', 0.4)), laughing, ears(8, 3), wag(4)])
            + anim.on('Greet') + speak + rest,
  Giving: anim.once(0.8, [anim.squash('Figure', 0.1), anim.turn('Head', [0, 9, -3, 0]), anim.turn('ArmLeft', [0, 30, 26, 0]), beaming, wag(2)])
          + anim.on('Give') + rest,
  Tickled: anim.once(1.2, [anim.hop('Figure', 0.7), anim.wiggle('Head', 10), anim.sway('ArmLeft', 24, 3), anim.sway('ArmRight', -24, 3), laughing, beaming, ears(14, 3), wag(4)])
           + anim.on('Tap', fade=0.05) + speak + anim.event(0.2, 'Play', part='Hearts') + rest,
};

local address = 'boats/cargo/islander';

{
  controller: anim.document(anim.controller(states)) { address: address },

  // The size of the islander's target, up to the top of its head.
  size(art):: local head = art.place('Head', 'Islander'); [2.2, head[1] + art.bounds('Head')[1] + art.size('Head')[1]],

  // Overrides for the island's rig.
  parts(art, voice):: {
    local head = art.place('Head', 'Islander'),
    local top = $.size(art)[1],
    Islander: {
      components: [
        anim.use(address),
        sound.sound(voice),
        physics.box([2.2, top], [head[0] / 2, top / 2], trigger=true),
        { type: 'InteractiveObject', _states: ['Tap'] },
        { type: 'StalkingEyes', eyes: [{ eyeParent: 'Open' + side, eye: 'Pupil' + side, radiusOfMovement: 0.045 } for side in sides] },
      ],
      children: particles.hearts('Hearts') { position: [head[0], top] },
    },
    [if art.has('Mouth') then 'Mouth']: {
      children: [face.object('smile', name='Smile', order=$.order), face.object('laugh', name='Laugh', order=$.order) { active: false }],
    },
  } + {
    ['Eye' + side]: {
      children: [
        face.object('eye', name='Open' + side, order=$.order, children=face.object('pupil', name='Pupil' + side, order=$.order)),
        face.object('eye_happy', name='Happy' + side, order=$.order) { active: false },
      ],
    }
    for side in sides
  },

  order:: -30,  // of the face, just above the rest of the island
}
