// A pager of five pages, each as wide as its view, on a screen of 1280 by 720 pixels at one pixel to the unit.
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local page(i) = ui.box('Page' + i, ui.at(size=[100, 100]), ui.picture(tappable=true));

kit.scene([
  kit.object('Camera', [{ type: 'Camera', orthographicSize: 3.6 }], position=[0, 0, -10]),
  ui.canvas('Canvas', ui.scrollView('Pager', ui.at(size=[400, 200]), kit.times(5, page), vertical=false, components=[
    { type: 'CustomInfinityScrollSnap' },
    { type: 'EndlessScroll', initOnStart: false },
  ], fields={ onValueChanged: kit.bind('.', 'OnScrollValueChange') }), fields={ referenceSize: [960, 720] }),
], address='fixtures/vehicles/pager')
