// The framed photo at the end of a ride, and the flash that goes with it. docs/garage.md has an example.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';

local picture = [880, 660];
local borderScale = 1.5;
local margins = [49, 138, 49, 49];  // left, bottom, right, top: just under the edges of the frame's window

local tape(position, rotation) = ui.image('Tape', ui.at(position, [230, 90], 'top'), 'tape') { rotation: rotation };

// A sticker in a bottom corner of the frame, drawn in its margin, that answers a finger with `motion` on its 'Art' and
// a sound; the finger's box is as big as a child's target and stays clear of the picture's middle.
local sticker(name, corner, sprite, size, motion, clip) =
  local side = if corner == 'bottomLeft' then 1 else -1;
  ui.box(name, ui.at([side * 70, 80], 150, corner), [
    ui.touchArea,
    ui.button(sound=clip, fields={ onPress+: kit.bind('.:Animator', 'SetTrigger', 'Tap') }),
    anim.animator({
      Idle: anim.state(),
      Answer: anim.once(0.7, motion) + anim.on('Tap', fade=0.04) + anim.next('Idle', fade=0.08),
    }),
  ], [ui.image('Art', ui.at([0, 0], size), sprite)]);
// The star twinkles: it swells, rocks and settles. The heart beats twice.
local star = sticker('Star', 'bottomLeft', 'photo_star', 60, [
  anim.scale('Art', [[0, 1], [0.2, 1.45], [0.45, 0.88], [0.7, 1.08], [1, 1]]),
  anim.wiggle('Art', 16),
], 'twinkle');
local heart = sticker('Heart', 'bottomRight', 'photo_heart', [76, 62], [
  anim.scale('Art', [[0, 1], [0.14, 1.35], [0.3, 0.95], [0.46, 1.3], [0.7, 0.96], [1, 1]]),
], 'pop');

{
  local photo = self,

  // For a component derived from FramedPhoto, on the canvas.
  fields:: { _flash: 'Flash', _image: 'Picture', _photo: 'Photo' },
  facade:: { type: 'Game.Reusable.Photograph' },

  // Inactive, with 'Picture' as a direct child. The shutter sounds as it is shown.
  frame(name='Photo')::
    local size = [picture[0] + margins[0] + margins[2], picture[1] + margins[1] + margins[3]];
    ui.box(name, ui.at([0, 0], size), [sound.source('shutter', play=true)], [
      ui.box('Picture', ui.fill(margins), [ui.picture()]),
      ui.panel('Frame', ui.fill(), 'photo_frame', borderScale=borderScale, tappable=false),
      tape([-380, -22], 24),
      tape([380, -22], -24),
      star,
      heart,
    ], active=false) { rotation: 3 },

  // A plain colour behind the frame, under slowly turning rays. Only its own colour fades; the rays pop in. It holds
  // every finger that lands on it, so that nothing it hides answers one.
  backlayer(color=kit.palette.sky, name='Backlayer')::
    ui.box(name, ui.fill(), [ui.picture(color=color, tappable=true), anim.animator({ Idle: anim.once(1.2, anim.scale('Rays', [0, 0, 0.6, 1])) })], [
      ui.image('Rays', ui.at([0, 0], 2300), 'rays', kit.alpha(kit.palette.white, 0.35), [anim.idle.spin(-40)]),
    ], active=false),

  // An overlay, so never in the photo itself, above the ride's buttons and below the popups. Only its backdrop takes
  // touches.
  canvas(components=[], background=photo.backlayer(), name='PhotoCanvas', order=20)::
    ui.canvas(name, [
      background,
      photo.frame(),
      ui.box('Flash', ui.fill(), [ui.picture(color=[1, 1, 1, 0])], active=false),
    ], components, order=order),

  // For the canvas of a game that has no FramedPhoto: once enabled, it flashes and brings the photo in by itself.
  animator:: anim.animator({
    Show: anim.once(1.4, [
      anim.show(['Backlayer']),
      anim.show('Flash', [[0, true], [0.3, false]]),
      anim.fade('Flash', [[0, 0], [0.07, 1], [0.3, 0]], 'UiImage'),
      anim.fade('Backlayer', [[0, 0], [0.7, 1]], 'UiImage'),
      anim.scale('Photo', [[0, 0], [0.07, 0], [0.08, 1.8], [0.55, 0.94], [0.8, 1.02], [1, 1]]),
      anim.turn('Photo', [[0.08, -3], [0.55, 3], [0.8, -1], [1, 0]]),
    ]),
  }) { enabled: false },
}
