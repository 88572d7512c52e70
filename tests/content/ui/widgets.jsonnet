// On a screen of 1280 by 720 pixels, each of these canvases has one pixel to the unit.
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local scene(name, children, world=[], space='Overlay', sortingLayer='UI') = kit.scene([
  kit.object('Camera', [{ type: 'Camera', orthographicSize: 3.6 }], position=[0, 0, -10]),
  ui.canvas('Canvas', children, space=space, sortingLayer=sortingLayer, fields={ referenceSize: [960, 720] }),
  world,
], address='fixtures/ui/' + name);
local block(name, place, color=null, components=[], children=[]) =
  ui.box(name, place, [ui.picture(color=color, tappable=true), components], children);
local row(count, size) = kit.times(count, function(i) block('Item' + i, ui.at(size=size), components=ui.button(sound=null)));
local toy(name, position, layer=null) = kit.object(name, [{ type: 'BoxCollider', size: [2, 2], isTrigger: true }], position=position, layer=layer);

[
  scene('boxes', [
    block('Corner', ui.corner('topRight', 100, 20)),
    ui.box('Page', ui.fill([10, 20, 30, 40]), children=ui.box('Column', ui.band(), [ui.column(10, 5, stretch=true), ui.fit(height=true)], [
      ui.paragraph('Words', content=std.repeat('wheel ', 30)),
      ui.box('Hidden', ui.at(), active=false),
      ui.box('Row', ui.at(), [ui.row(10), ui.fit(height=true)], row(3, 50)),
    ])),
  ]),
  scene('toys', [
    ui.box('Group', ui.fill(), ui.group(), block('Button', ui.at([100, 100], 100, 'bottomLeft'), components=ui.button(sound=null))),
  ], [toy('Far', [0, 0, 1]), toy('Near', [1, 0, 0]), toy('Covered', [-5.4, -2.6, 0]), toy('Sensing', [0, 0, -1], 'Sensor')], 'Camera'),
  // A button, a backdrop and a list that scrolls, each over a toy of the world.
  scene('covers', [
    block('Button', ui.at([-400, 0], 200), components=ui.button(sound=null)),
    block('Backdrop', ui.at([0, 0], 200), '#35b6e8'),
    ui.scrollView('List', ui.at([400, 0], 200), [], vertical=false),
  ], [toy('UnderButton', [-4, 0]), toy('UnderBackdrop', [0, 0]), toy('UnderList', [4, 0])], 'Camera'),
  scene('behind', ui.scrollView('List', ui.fill(), row(4, 1000), vertical=false), toy('Toy', [0, 0]), 'Camera', 'Sky'),
  scene('list', ui.scrollView('List', ui.at(size=[400, 200]), row(10, 200), vertical=false)),
  scene('pages', ui.scrollView('List', ui.at(size=[400, 200]), row(3, [400, 200]), vertical=false, components={ type: 'PageSnap' })),
  scene('form', [ui.inputField('Field', ui.at(size=[400, 96])), ui.checkbox('Box', ui.corner('topLeft'))]),
  scene('picture', [
    block('Back', ui.fill(), '#000000'),
    ui.box('Faded', ui.at([-400, 0], 200), ui.group(0.5), block('White', ui.fill())),
    ui.box('Window', ui.at([-150, 0], 100), ui.mask(), block('Large', ui.fill(-50))),
    ui.box('Clock', ui.at([100, 0], 200), ui.picture() + { fill: 'Clockwise', fillAmount: 0.25 }),
    ui.text('Letter', ui.at([400, 0], 300), text='l', size=200, color='#ffffff'),
  ]),
]
