// A ball that drops onto a floor, for trying playtest's commands.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

kit.scene([
  kit.object('Camera', kit.component('Camera'), position=[0, 0, -10]),
  kit.object('Yard', children=[
    kit.object('Red ball', [kit.renderer('common/ui#button_red'), physics.body(), physics.circle(1)], position=[0, 4]),
    kit.object('Floor', physics.box([20, 1]), position=[0, -4]),
    kit.object('Far away', position=[100, 0]),
    kit.object('Hidden', active=false),
  ]),
  kit.object('Bell', kit.component('AudioSource', { clip: 'common/sounds/pop', playOnEnable: false })),
])
