// Scrolls of numbered items. The camera shows 72 pixels to the unit at 1280 by 720.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local ui = import 'lib/ui.libsonnet';

local gains = { _clampDragValue: 1, _clampSpeedValue: 1, _clampInertiaDelayValue: 0.5, _isScrollSnapping: true };
local world(name, scroll, count=7) = kit.scene(address='fixtures/scrolls/' + name, objects=[
  render.camera(5),
  kit.object('Scroll', [
    physics.box([40, 40], trigger=true),
    { type: 'OrvelCore.Scroll.ScrollInput' },
    scroll { rootTransform: 'Root', scrollInput: '.' },
  ], kit.object('Root', children=kit.times(count, function(i) kit.object('Item' + i)))),
]);
local row(fields={}) = { type: 'OrvelCore.Scroll.Scroll', scrollConfiguration: gains + fields };
local wheel(fields={}) = { type: 'OrvelCore.Scroll.RoundScroll.RoundScroll', roundScrollConfiguration: gains + fields };

local part(name) = { type: 'OrvelCore.Scroll.UI.' + name };
local items(count, pitch) = kit.times(count, function(i) ui.box('Item' + i, ui.at([pitch * i, 0])));
local paged(name, count, parts=[]) = kit.scene(address='fixtures/scrolls/' + name, objects=[
  ui.canvas('Canvas', fields={ scaling: 'Pixels' }, children=ui.box('View', ui.fill(), [
    ui.touchArea,
    { type: 'ScrollView', content: 'Content', vertical: false, movement: 'Unrestricted' },
    part('UiScrollBase') { _offset: 200 },
    part('UiSnapScroll'),
    parts,
  ], ui.box('Content', ui.at(), children=items(count, 200)))),
]);

[
  world('row', row({ _isScrollShouldResizing: true, _objectMinSizeValue: 0.6 })),
  world('endless_row', row({ _isScrollInfinite: true }), 9),
  world('short_row', row(), 2),
  world('empty_row', row({ _isScrollInfinite: true, _isScrollShouldResizing: true }), 0),
  world('wheel', wheel()),
  world('endless_wheel', wheel({ _isScrollInfinite: true, _clampDragValue: 4 }), 9),

  paged('pages', 5),
  paged('endless_pages', 5, part('UiInfiniteScroll')),
  paged('no_pages', 0, part('UiInfiniteScroll')),

  kit.scene(address='fixtures/scrolls/banner', objects=ui.canvas('Canvas', fields={ scaling: 'Pixels' }, children=[
    ui.box('Backdrop', ui.fill(), ui.picture()),
    ui.box('View', ui.at([0, 0], 400), [
      ui.touchArea,
      { type: 'ScrollView', content: 'Content', vertical: false },
      { type: 'PageSnap', onPageChanged: kit.bind('.', 'UpdateSelectedPoint') },
      {
        type: 'Kivo.Utils.Scroll.ScrollUpdateSelected',
        _scrollSnap: '.',
        _points: kit.times(3, function(i) 'Dot' + i),
        _background: 'Backdrop',
        _backgroundColors: ['#ff0000', '#00ff00', '#0000ff'],
      },
    ], ui.box('Content', ui.at([0, 0], [1200, 400], 'left', 'left'), children=items(3, 400))),
    kit.times(3, function(i) ui.box('Dot' + i, ui.at([40 * i, -300], 25), ui.picture())),
  ])),
]
