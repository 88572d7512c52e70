// The boats' list of four, paged one boat to a page, on a screen of 1280 by 720 pixels.
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local page(i) = ui.box('Page' + i, ui.at(size=[100, 100]), ui.picture(tappable=true), children=[
  kit.object('Boat' + i, [
    { type: 'Body', kind: 'Kinematic' },
    { type: 'PolygonCollider', points: [[-30, -10], [30, -10], [20, 10], [-20, 10]] },
    { type: 'BoatView', garageAnchorX: 50, garageAnchorY: -8 },
  ]),
]);

kit.scene([
  kit.object('Camera', [{ type: 'Camera', orthographicSize: 3.6 }], position=[0, 0, -10]),
  ui.canvas('Canvas', ui.scrollView('Pager', ui.at(size=[400, 200]), kit.times(4, page), vertical=false, components=[
    { type: 'CustomInfinityScrollSnap' },
    { type: 'EndlessScroll', initOnStart: false },
  ], fields={ onValueChanged: kit.bind('.', 'OnScrollValueChange') }), fields={ referenceSize: [960, 720] }),
], address='fixtures/boats/pager')
