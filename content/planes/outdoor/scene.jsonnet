// "OutDoor": the older way to a plane, a carousel of garages in the open. Three stand in view, the centre one open with
// its pilot, the sky in its colours, and under it a list of its planes that pages round and round. A tap on a plane
// hands it to the record of its garage's island, which loads it and opens that island's painting garage with it.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local screens = import 'lib/screens.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local ui = import 'lib/ui.libsonnet';
local pilot = import 'planes/fleet/pilot.libsonnet';
local art = kit.sheet(import 'garages.sheet');
local type(name) = 'Kivo.Planes.Outdoor.' + name;

local size = 30;  // the camera's half height: a garage's neighbours stand half in view
local spacing = 48.66;  // from one garage to the next
local drawing = 5;  // world units to one of the drawing's
local floor = -14;
local planeScale = 54;  // a plane in the list, in canvas units to one of its own
local pageWidth = 760;  // and the list's pages, as wide as the list

// Each garage holds the planes of an island, and its pilot in that island's costume.
local garages = [
  { name: 'Candy', id: 'candy', island: import 'planes/wonder/island.libsonnet', top: '#ff9cc8', bottom: '#fff0f7', parts: {} },
  { name: 'Castle', id: 'castle', island: import 'planes/halloween/island.libsonnet', top: '#7f78d8', bottom: '#ffd9c0', parts: {
    castleFlagL: { components: anim.idle.sway(10, 1.2) },
    castleFlagR: { components: anim.idle.sway(10, 1.4, phase=0.3) },
  } },
  { name: 'City', id: 'city', island: import 'planes/standart/island.libsonnet', top: '#4db8f5', bottom: '#d4f3ff', parts: {
    cityRadar: { components: anim.idle.sway(30, 2.4) },
  } },
  { name: 'Snow', id: 'snow', island: import 'planes/christmas/island.libsonnet', top: '#7cc8f2', bottom: '#f2fbff', parts: {} },
  { name: 'Tropic', id: 'tropic', island: import 'planes/helicopter/island.libsonnet', top: '#3fc2d8', bottom: '#fff0c4', parts: {
    tropicPalm: { components: anim.idle.sway(3, 3.2) },
  } },
];

// A tap on the pilot makes him hop and call out.
local pilotSpot(garage) = kit.object('Hero', [
  physics.box([1.6, 2.6], [0, 1.3], trigger=true),
  touch.answering(touch.answers(2, ['common/voice/whee', 'common/voice/giggle', 'jump'])),
], hero.object(garage.island.costume.sheet, order=1, scale=0.62), position=[0.9, 0]);

local garage(g) = kit.object(g.name, [
  render.group(0, 'Middle_1'),
  {
    type: type('GarageMenuObject'),
    gate: 'Gate',
    hero: 'Hero',
    bg: '.',
    topColor: g.top,
    bottomColor: g.bottom,
    openedGatePosY: 2.7,
    doorOpeningSound: sound.clip('slide_up'),
  },
  // Only the centre garage breathes.
  anim.animator({ Idle: anim.loop(2.6, [anim.pulse('Front', 0.015)]) }),
], [
  art.object(g.id + 'Inside', order=0, name='Inside'),
  pilotSpot(g),
  kit.object('DoorMask', render.mask(art.sprite('doorwayMask'))),
  art.rig(g.id + 'Gate', { [g.id + 'Gate']: { name: 'Gate', renderer: render.insideMask } }, order=2),
  art.rig(g.id + 'Front', g.parts, order=3) { name: 'Front' },
], position=[0, floor], scale=[drawing, drawing, 1]);

// The planes of a garage wait in its pool until its list first shows them.
local pool(g) = kit.object(g.name + 'Pool', {
  type: type('ObjectsPool'),
  poolObjects: [g.island.templates + '_' + plane.choice.name for plane in g.island.vehicles],
}, [plane.showroom(g.island.templates, planeScale, [pageWidth / 2, 20]) for plane in g.island.vehicles]);

// One page a plane, as wide as the list; a finger on the page takes the plane.
local listItem = ui.box('Item', ui.fill(), [ui.touchArea, ui.button(sound='select')], active=false);
local list(g) = ui.box(g.name + 'Planes', ui.at([0, 110], [pageWidth, 360], 'bottom'), [
  ui.touchArea,
  { type: 'UiMask' },
  {
    type: 'ScrollView',
    content: 'Content',
    vertical: false,
    horizontal: true,
    onValueChanged: kit.bind('.', 'OnScrollValueChange') + kit.bind('.:PlanesListAnimator', 'OnScrollValueChange'),
  },
  { type: 'EndlessScroll', initOnStart: false },
  {
    type: 'CustomInfinityScrollSnap',
    onBeginDrag: kit.bind('/Carousel', 'DelayToPlayButtonsAnimation', false),
    onEndDrag: kit.bind('/Carousel', 'DelayToPlayButtonsAnimation', true),
  },
  { type: type('OutdoorPlanes'), planeListItem: 'Templates/Item', _record: '/Records/' + g.name + 'Record' },
  { type: type('PlanesListAnimator'), planesListRect: '.' },
], [
  ui.box('Content', { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0, 0.5], sizeDelta: [0, 0] }),
  ui.box('Templates', ui.fill(), children=listItem, active=false),
]);

local arrow(name, icon, next, anchor, x) = ui.iconButton(name, ui.at([x, 80], 200, anchor), icon, 'green', kit.bind('/Carousel', 'OnTapButton', next), 'whoosh', [
  { type: type('ButtonAnimation'), delta: 40 },
]);

kit.scene(address='OutDoor', objects=[
  render.camera(size, [0, 0, -10], null, children=kit.object('Sky', position=[0, 0, 20], components=[
    render.box([400, 2 * size + 4], material=render.gradient(garages[2].bottom, garages[2].top), sortingLayer='Sky', order=-10),
    { type: type('SkyView'), sprite: '.' },
  ])),
  // Each garage's record of its island, which a tap on one of its planes switches on.
  kit.object('Records', children=[kit.object(g.name + 'Record', {
    type: type('PlaneData'),
    _heroAsset: pilot.address(g.island.costume.name),
    _trackSceneName: 'Planes',
    _heroScale: pilot.scale,
    _islandType: g.island.type,
  }, active=false) for g in garages]),
  screens.controller(),
  sound.soundsPlayer,
  sound.musicPlayer(['planes/standart/tune']),

  kit.object('Far', render.group(0, 'Far'), [
    art.object('farHills', position=[0, floor - 2], scale=[4, 4, 1]),
    kit.times(5, function(i) kit.extend((import 'lib/diorama.libsonnet').cloud(i, 30 * i - 60, 12 + 4 * (i % 2), 3), anim.idle.drift(2, 14 + i))),
  ]),
  kit.object('Ground', render.group(0, 'Background'), [
    kit.object('Earth', render.box([400, 2 * size], material=render.gradient('#6fcf72', '#8fdb80')), position=[0, floor - size]),
    art.object('ground', position=[0, floor + 0.6], scale=[6, 4, 1]),
  ]),
  kit.object('Carousel', [
    {
      type: type('SwipeScroll'),
      scrollSpeed: 1,
      sky: '/Main Camera/Sky',
      garages: [{
        GarageName: g.name,
        garagePrefab: 'Garages/' + g.name,
        planesPool: '/Pools/' + g.name + 'Pool',
        outDoor: '/Lists/List/' + g.name + 'Planes',
      } for g in garages],
      buttons: ['/Lists/LeftArrow', '/Lists/RightArrow'],
      _offsetBlockSet: spacing,
    },
  ], kit.object('Garages', children=[garage(g) for g in garages])),
  kit.object('Pools', children=[pool(g) for g in garages], position=[0, -200]),
  ui.canvas('Lists', space='Camera', order=10, children=[
    ui.box('List', ui.fill(), children=[list(g) for g in garages]),
    arrow('LeftArrow', 'left', false, 'left', 150),
    arrow('RightArrow', 'right', true, 'right', -150),
    ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange', kit.bind('.', 'LoadScene', 'MainMenu'), 'back', [{ type: 'SwitchScene' }, ui.backKey]),
  ]),
])
