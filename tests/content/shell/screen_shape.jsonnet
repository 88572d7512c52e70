local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local ui = import 'lib/ui.libsonnet';

local part(name) = { type: 'Kivo.Game.Games.Common.SceneSelection.' + name };

kit.scene([
  render.camera(),
  kit.object('Edge', part('CameraRelatedPosition') { _relatedTransform: '/Main Camera' }),
  kit.object('Beside', part('RelatedPosition') { _relatedTransform: '/Edge', _deltaX: 2 }),
  kit.object('Left', part('ResolutionRelatedPoint') { _isLeft: true }),
  kit.object('Right', part('ResolutionRelatedPoint'), position=[30, 4]),
  ui.canvas('Canvas', ui.box('Strip', ui.at(), part('ResolutionRelatedRect') { _leftBorder: '/Left', _rightBorder: '/Right' })),
])
