// Poses and bits of motion that the hero's moves are put together from.
local anim = import 'lib/animation.libsonnet';

{
  local gestures = self,

  // ---- Poses: add one to a move with + ----

  // Short arms beside a big head: a raised arm grows a little, so that its paw clears the cheek.
  nearArmUp:: { turn+: { ArmNear: -116, HandNear: -24 }, grow+: { ArmNear: 1.2 }, shift+: { ArmNear: [-0.12, 0] } },
  farArmUp:: { turn+: { ArmFar: 110, HandFar: 20 }, grow+: { ArmFar: 1.2 }, shift+: { ArmFar: [0.12, 0] } },
  armsUp:: gestures.nearArmUp + gestures.farArmUp,
  armsOut:: { turn+: { ArmNear: -72, HandNear: -12, ArmFar: 72, HandFar: 12 }, shift+: { ArmNear: [0, 0] } },
  pawsOnCheeks:: { turn+: { ArmNear: -75, HandNear: -125, ArmFar: 100, HandFar: 88 }, shift+: { ArmNear: [0, 0] } },
  pawsOnBelly:: { turn+: { ArmNear: -8, HandNear: 72, ArmFar: 22, HandFar: -78 }, shift+: { ArmNear: [0, 0] } },
  pawsTogether:: { turn+: { ArmNear: 22, HandNear: 92, ArmFar: 8, HandFar: -112 }, shift+: { ArmNear: [0, 0] } },
  pawToMouth:: { turn+: { ArmNear: 84, HandNear: 58 }, shift+: { ArmNear: [0.06, 0.04] } },

  // ---- Tracks ----

  // Plays tracks `times` while a move that does not loop is in its pose.
  meanwhile(times, tracks):: anim.during(0.14, 0.86, anim.repeat(times, tracks)),

  wag(degrees, times):: [anim.sway('Tail', degrees, times), anim.sway('TailTip', 1.2 * degrees, times, -0.18)],
  flutter(degrees, times):: [
    anim.sway('EarNear', degrees, times),
    anim.sway('EarFar', degrees, times, 0.3),
    anim.sway('Scarf', 2 * degrees, times),
    anim.sway('TailTip', degrees / 2, times, 0.5),
  ],
  // What is loose lags behind a rise and a fall: keys are degrees of droop.
  trail(keys):: [
    anim.turn('EarNear', keys),
    anim.turn('EarFar', [[key[0], -key[1]] for key in keys]),
    anim.turn('Tail', [[key[0], 0.5 * key[1]] for key in keys]),
    anim.turn('TailTip', [[key[0], 0.6 * key[1]] for key in keys]),
  ],
  hop(height):: [
    anim.hop('Rig', height, 0.14),
    gestures.trail([[0, 0], [0.16, -5], [0.34, 20], [0.66, -12], [0.86, 14], [1, 0]]),
    anim.move('Hat', y=[[0, 0], [0.45, 0], [0.72, 0.1], [0.84, -0.02], [1, 0]]),
  ],
  startle:: [
    anim.stretch('Body', [[0, 1], [0.15, 0.9], [0.4, 1.12], [0.7, 0.97], [1, 1]]),
    anim.move('Hat', y=[[0, 0], [0.2, 0], [0.5, 0.24], [0.85, -0.02], [1, 0]]),
  ],

  // An effect swells, drifts by [x, y] and shrinks away.
  emit(part, by):: [
    anim.show(part),
    anim.scale(part, [[0, 0], [0.25, 1.2], [0.75, 1], [1, 0]]),
    anim.move(part, x=[0, by[0]], y=[0, by[1]]),
    anim.turn(part, anim.wave(14)),
  ],
  hearts:: [anim.during(0.1, 0.75, gestures.emit('Heart1', [0.2, 0.6])), anim.during(0.3, 0.95, gestures.emit('Heart2', [-0.15, 0.6]))],
  stars(times):: [
    local star = 'Star' + (i + 1);
    [
      anim.show(star),
      anim.repeat(times, anim.move(star, x=anim.wave(0.95)), i / 3),
      anim.repeat(times, [anim.move(star, y=anim.wave(-0.16)), anim.scale(star, anim.wave(0.4, 1.35))], i / 3 + 0.25),
    ]
    for i in [0, 1, 2]
  ],
  // Mouth keys that go to and fro between two shapes.
  chatter(first, second, times, from=0, to=1)::
    [[from + (to - from) * i / (2 * times), if i % 2 == 0 then first else second] for i in std.range(0, 2 * times - 1)],
}
