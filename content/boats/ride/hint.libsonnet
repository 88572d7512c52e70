// The hand that shows where a finger makes the boat go. It takes no touches itself.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local pressing = [
  anim.move('Hand', x=[[0, 0], [0.25, 0], [0.8, 70], [1, 0]], y=[[0, -50], [0.2, 0], [0.8, 0], [1, -50]]),
  anim.scale('Hand', [[0, 1.1], [0.2, 0.92], [0.8, 0.92], [1, 1.1]]),
  anim.scale('Ring', [[0.15, 0], [0.7, 1.3]]),
  anim.fade('Ring', [[0.3, 1], [0.75, 0]], 'UiImage'),
  [anim.repeat(2, anim.fade('Arrow' + i, [0.25, 1, 0.25], 'UiImage'), 1 - i / 4) for i in [0, 1, 2]],
];
local fades = anim.to('Fade', 'ShouldFade == true');

local inset = 330;  // from the screen's right edge to where the finger goes, of the canvas's 1080 units of height

ui.box('Hint', ui.at([-inset, -150], 0, 'right'), [
  { type: 'Game.Games.Boats.StartButtonBoats', startButton: 'Prompt' },
  anim.animator({
    Idle: anim.loop(1, anim.scale('Prompt', 0)) + anim.to('Reveal', 'ShouldReveal == true', fade=0),
    Reveal: anim.once(0.4, anim.pop('Prompt')) + fades + anim.next('Show'),
    Show: anim.loop(1.8, pressing) + fades,
    Fade: anim.once(0.3, anim.vanish('Prompt')) + anim.event(1, 'ResetTimer') + anim.event(1, 'ChangeCanRevealState', true),
  }),
], ui.box('Prompt', ui.at(size=0), children=[
  kit.times(3, function(i) ui.image('Arrow' + i, ui.at([70 * i, 150], 120), 'icon_chevron_right')),
  ui.image('Ring', ui.at(size=220), 'tap_ring'),
  ui.image('Hand', ui.at([30, -90], 210), 'hand'),
])) + { inset:: inset }
