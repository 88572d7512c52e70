// The sky that closes over the screen between two scenes.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local sounds = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local airship = kit.sheet(import 'common/transition/airship.sheet');
local sky = kit.sheet(import 'common/sky.sheet');

local canvasUnits(point) = kit.mul(point, 100);

// A part of the airship where the drawing has it, turning about its own pivot.
local part(id, from=null, components=[], children=[]) =
  local box = airship.bounds(id);
  ui.box(id, ui.at(canvasUnits(airship.place(id, from)), 0), components, [
    ui.image('Picture', ui.at(canvasUnits([box[0], box[1]]), canvasUnits([box[2], box[3]]), pivot='bottomLeft'), airship.sprite(id)),
    children,
  ]);

local cloud(id, anchor, position, scale) =
  ui.image('Cloud', ui.at(position, kit.mul(sky.size(id), 100 * scale), anchor), sky.sprite(id));

local arrive(part, x=0, y=0) = anim.move(part, x=[[0, x], [0.3, 0], [1, -0.08 * x]], y=[[0, y], [0.3, 0], [1, 0]]);

kit.scene(address='TransitionScene', overlay=true, buildIndex=2, objects=[
  kit.object('Transition', { type: 'SceneTransitionAnimation', floatingShipGroup: 'Cover', _camera: 'CoverCamera' }),
  // Only there so that the screen has a camera between the two scenes.
  kit.object('CoverCamera', { type: 'Camera', clear: 'Nothing', cullingMask: [], depth: 100 }, position=[0, 0, -10]),

  ui.canvas('Cover', order=1000, components=[
    ui.group(),
    sounds.source('whoosh', volume=0.5, play=true),
    anim.animator({
      Idle: anim.once(1.6, [
        anim.track('.', 'CanvasGroup:alpha', [[0, 0], [0.16, 1], [1, 1]]),
        arrive('LeftClouds', x=-600),
        arrive('RightClouds', x=600),
        anim.move('Airship', x=[[0, -700], [0.25, -40], [1, 120]], y=[[0, -160], [0.25, 10], [0.6, -10], [1, 20]]),
        anim.turn('gondola', [[0, -14], [0.3, 7], [0.65, -4], [1, 2]]),
        anim.repeat(9, anim.scale('propeller', y=anim.wave(1))),
      ]),
    }),
  ], children=[
    ui.box('Sky', ui.fill(-4), ui.picture(sky.sprite('gradient'), tappable=true)),
    ui.box('LeftClouds', children=[
      cloud('cloud_puffy', 'topLeft', [260, -190], 1.2),
      cloud('cloud_small', 'left', [150, 20], 1.1),
      cloud('cloud_tall', 'bottomLeft', [200, 110], 1.9),
      cloud('cloud_long', 'bottom', [-260, 30], 1.9),
    ]),
    ui.box('RightClouds', children=[
      cloud('cloud_long', 'topRight', [-300, -130], 1),
      cloud('cloud_small', 'right', [-190, 60], 1.4),
      cloud('cloud_puffy', 'bottomRight', [-230, 90], 2.1),
      cloud('cloud_puffy', 'bottom', [330, 10], 1.6),
    ]),
    ui.box('Airship', ui.at([0, 40], 0), children=[part('gondola', children=part('propeller', 'gondola')), part('balloon')]),
  ]),
])
