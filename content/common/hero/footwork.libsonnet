// Moves of the whole body, for a hero on its feet. acting.libsonnet explains the fields.
local g = import 'gestures.libsonnet';
local anim = import 'lib/animation.libsonnet';

// Two steps. A foot lifts while its leg swings forward, and the body is highest as the legs pass each other.
// The legs move in under the body, or every second step would be the longer one.
local stride(swing, lift, bounce) = [
  [
    local side = leg[0], phase = leg[1];
    anim.repeat(1, [
      anim.turn('Leg' + side, anim.wave(swing)),
      anim.move('Leg' + side, x=leg[2], y=[lift, 0, 0, 0.03, lift]),
      anim.turn('Foot' + side, [-0.3 * swing, -0.4 * swing, 0, 0.6 * swing, -0.3 * swing]),
      anim.turn('Arm' + side, anim.wave(-0.6 * swing)),
    ], phase)
    for leg in [['Near', 0, 0.11], ['Far', 0.5, -0.13]]
  ],
  anim.repeat(2, anim.move('Hips', y=anim.wave(bounce, bounce / 3)), 0.25),
  anim.breathe('Body', bounce / 2, 2, 0.3),
  anim.sway('Head', 2, 2),
  anim.sway('EarNear', 6, 2),
  anim.sway('EarFar', -6, 2),
  g.wag(4, 2),
];

local tuck(from, to) = anim.during(from, to, [
  anim.turn('LegNear', [0, -28, -20, 0]),
  anim.turn('LegFar', [0, 36, 28, 0]),
  anim.turn('FootNear', [0, -24, -10, 0]),
]);

{
  walk: { seconds: 0.56, loop: true, turn: { Body: -3 }, look: [0.7, 0], tracks: stride(44, 0.08, 0.03) },
  run: {
    seconds: 0.38,
    loop: true,
    turn: { Hips: -10, Head: 7, HandNear: 70, HandFar: 65, ArmFar: 35, EarNear: 18, EarFar: 32, Tail: 20, TailTip: 12 },
    shift: { Rig: [0, 0.05] },
    look: [1, 0],
    mouth: 'laugh',
    tracks: stride(64, 0.14, 0.055),
  },
  // On the spot, back to the ground.
  jump: {
    seconds: 1,
    brows: 'raised',
    eyes: [[0, 'squeezed'], [0.2, 'open'], [0.45, 'happy'], [0.88, 'open']],
    mouth: 'laugh',
    tracks: [g.hop(0.9), tuck(0.2, 0.75)],
    voice: [[0.16, 'PlayRandomJump']],
  } + g.armsUp,
  somersault: self.jump {
    seconds: 1.3,
    turn+: { Tail: -14, TailTip: -12 },
    tracks: [g.hop(1.2), tuck(0.2, 0.75), anim.during(0.24, 0.72, [anim.turn('Hips', [0, 360]), anim.move('Hips', y=[0, 1.8, 0])])],
    voice: [[0.16, 'PlayRandomJoy']],
  },
  // For a jump whose path is moved by code: the push-off takes the first 0.2 s.
  leap: {
    seconds: 1.2,
    brows: 'raised',
    mouth: 'laugh',
    tracks: [
      anim.stretch('Rig', [[0, 1], [0.11, 0.8], [0.22, 1.18], [0.5, 1], [0.85, 1.06], [1, 1]]),
      g.trail([[0, 0], [0.12, -6], [0.3, 24], [0.8, -14], [1, 0]]),
      tuck(0.16, 1),
    ],
    voice: [[0.12, 'PlayRandomJump']],
  } + g.armsUp,
  land: {
    seconds: 0.55,
    eyes: [[0, 'squeezed'], [0.4, 'open']],
    tracks: [anim.squash('Rig', 0.22), g.trail([[0, -12], [0.3, 26], [0.65, -8], [1, 0]])],
  } + g.armsOut,
  jumpForJoy: self.jump { seconds: 0.8, loop: true, eyes: 'happy', tracks: [g.hop(0.6), tuck(0.2, 0.75), anim.sway('Head', 5)], voice: [] },
  twirl: {
    seconds: 1.3,
    eyes: [[0, 'happy'], [0.88, 'open']],
    mouth: 'laugh',
    tracks: [g.hop(0.4), tuck(0.2, 0.75), anim.during(0.22, 0.74, anim.flip('Rig', [0, 360]))],
    voice: [[0.16, 'PlayRandomJoy']],
  } + g.armsOut,
  dance: {
    seconds: 1.1,
    loop: true,
    brows: 'raised',
    eyes: 'happy',
    mouth: 'laugh',
    tracks: [
      anim.move('Hips', x=anim.wave(0.07)),
      anim.sway('Body', 9),
      anim.sway('Head', 7, 1, -0.12),
      anim.breathe('Rig', 0.05, 2),
      anim.turn('LegNear', [0, -30, 0, 0, 0]),
      anim.turn('FootNear', [0, 26, 0, 0, 0]),
      anim.turn('LegFar', [0, 0, 0, 34, 0]),
      [anim.sway('Arm' + side, 28) + anim.sway('Hand' + side, 30, 1, -0.12) for side in ['Near', 'Far']],
      g.wag(-9, 1),
      g.emit('Note', [0.6, 0.9]),
    ],
  } + g.armsOut,
  tapFoot: {
    seconds: 2,
    loop: true,
    turn: { ArmNear: -50, HandNear: 95, ArmFar: 52, HandFar: -95, Head: 5, LegFar: 8 },
    look: [0.8, 0.8],
    eyes: 'half',
    mouth: 'flat',
    tracks: [anim.repeat(5, anim.turn('FootFar', [-8, 22, -8])), anim.sway('TailTip', 4, 5)],
  },
}
