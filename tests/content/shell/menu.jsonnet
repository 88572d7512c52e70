// Carousels of numbered islands, 10 units apart, with the carousel's own settings. The view is 10 units high.
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';

local carousel(count) = kit.scene(address='fixtures/menu/' + count, objects=[
  render.camera(5),
  kit.object('EventSystem', { type: 'EventSystem' }),
  kit.object('Strip', children=kit.object('Islands', {
    type: 'Kivo.Utils.Scroll.MenuSwipe',
    _eventSystem: '/EventSystem',
    _mainParent: '..',
    _swipeObjects: ['Island' + i for i in std.range(0, count - 1)],
  }, [kit.object('Island' + i) for i in std.range(0, count - 1)])),
]);

[carousel(17), carousel(6)]
