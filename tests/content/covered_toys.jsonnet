// Toys of the world that answer a tap, under a button, a backdrop and a list that only scrolls, and one in the open.
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local toy(name, position) = kit.object(name, [
  { type: 'BoxCollider', size: [2, 2] },
  { type: 'InteractiveObject', _states: ['Tap'] },
], position=position);
local cover(name, x, components=[]) = ui.box(name, ui.at([x, 100], 220), [ui.picture(tappable=true), components]);

kit.scene([
  kit.object('Camera', [{ type: 'Camera', orthographicSize: 3.6 }], position=[0, 0, -10]),
  ui.canvas('Canvas', [
    cover('Button', -400, ui.button(sound=null)),
    cover('Backdrop', 0),
    ui.scrollView('List', ui.at([400, 100], 220), [], vertical=false),
  ], fields={ referenceSize: [960, 720] }),
  toy('UnderButton', [-4, 1]),
  toy('UnderBackdrop', [0, 1]),
  toy('UnderList', [4, 1]),
  toy('Open', [0, -2.4]),
])
