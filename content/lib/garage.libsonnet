// The painting garage, which each game themes. docs/garage.md explains it and has an example.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local screens = import 'lib/screens.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local ui = import 'lib/ui.libsonnet';

local paintBench = import 'common/garage/paint_bench.libsonnet';
local stickerSets = import 'common/garage/sticker_sets.libsonnet';
local workshop = import 'common/garage/room.libsonnet';

local plainSize = 5.4;  // the camera size at which the room is not scaled, and a hundred canvas units are one world unit
local plainFloor = -1.5;
local pageWidth = 3000;  // canvas units between two departments: more than the widest screen
local benchHeight = 346;

// Always 1080 units high, so that a slide covers the same distance on every screen.
local canvas(name, children, sortingLayer, components=[]) =
  ui.canvas(name, children, components, 'Camera', 30, sortingLayer, { scaling: 'MatchHeight', planeDistance: 10 });

local bench(color) = canvas('Bench', [
  ui.box('Front', ui.band(benchHeight, 'bottom'), [ui.picture(color=color)]),
  ui.box('Drawer', ui.band(142, 'bottom'), [ui.picture(color=kit.mix(color, kit.palette.ink, 0.25))]),
  ui.box('Edge', ui.band(12, 'bottom', benchHeight - 12), [ui.picture(color=kit.mix(color, kit.palette.white, 0.45))]),
], 'Middle_2');

local page(name, component, children) = {
  name: name + 'Department',
  object(index):: ui.box(self.name, ui.fill() { anchoredPosition: [index * pageWidth, 0] }, [
    component { departMentObjects: [name + 'Page'] },
  ], [ui.box(name + 'Page', ui.fill(), children=children)]),
};

// Layout places the slot; the platform inside it is left free to dip.
local platform(name, components=[], children=[], color='#fff0b8') = ui.box(name + 'Slot', ui.at(size=240), children=[
  kit.object(name, components, [
    kit.object('Card', kit.renderer('common/garage/tools#card', 40, 'Middle_2', color), scale=100),
    children,
  ]),
]);

local department(name, component, platforms) =
  local room(width) = std.min(110, width / std.length(platforms) - 240);
  page(name, component, ui.box('Platforms', ui.at([0, 166], [1440, 240], 'bottom'), [
    ui.row(),
    { type: 'Kivo.Common.Painting.GarageListSpacing', tall: room(1400), middle: room(1600), wide: room(1960) },
  ], platforms));

local paintDepartment = page('Paint', {
  type: 'Kivo.Common.Painting.PaintDepartment',
  brushwick: 'PaintMesh',
  lastBrush: paintBench.firstTool,
}, paintBench.rows);

// It jumps off as the card dips, and is pressed in again.
local pin =
  local fall(x, turn) = anim.once(0.3, [anim.move('Head', [0, x], [0, 70, 90]), anim.turn('Head', [0, turn]), anim.scale('Head', [1, 1.2, 0])]);
  kit.object('Pin', anim.animator({
    pinAppear: anim.once(0.6, anim.during(0.4, 1, anim.pop('Head'))),
    pinFall1: fall(-70, 200),
    pinFall2: fall(-30, 100),
    pinFall3: fall(30, -100),
    pinFall4: fall(70, -200),
  }, 'pinAppear'), [kit.object('Head', kit.renderer('common/garage/tools#pin', 21, 'UI'), scale=100)], [0, 108]);

local stickerDepartment(vehicleTag) =
  local templates(ids) = ['@' + stickerSets.template(id) for id in ids];
  department('Sticker', { type: 'Kivo.Common.Painting.StickerDepartment', _vehicleTag: vehicleTag }, [
    platform(set.type + 'Stickers', {
      type: 'Kivo.Common.Painting.StickerPlatform',
      stickerType: set.type,
      stickerPrefabs: templates(set.stickers),
      _extendedStickerPrefabs: if 'free' in set then templates(stickerSets.earned),
      _isFree: 'free' in set,
      pin: 'Pin',
    }, pin, set.color)
    for set in stickerSets.offered
  ]);

local buttons =
  local side(anchor, x, y, size=180) = ui.at([x, y], size, anchor);
  local act(action) = kit.bind('Interface', action);
  [
    ui.iconButton('Back', ui.corner('topLeft'), 'back', 'orange', act('GoVehicleSelectionScene'), 'back', ui.backKey),
    ui.iconButton('LeftArrow', side('left', 120, 40), 'left', 'blue', act('GoPreviousDepartment'), 'whoosh', active=false),
    ui.iconButton('RightArrow', side('right', -120, 40), 'right', 'green', act('GoNextDepartment'), 'whoosh', [
      anim.player(1.2, anim.move('Icon', x=anim.wave(7))),
    ]),
    ui.iconButton('RaceButton', side('right', -132, -760, 220), 'flag', 'green', sound='engine_rev', components=[
      anim.animator({
        RaceButtonOnpos: anim.state(),
        RaceButton: anim.loop(1.1, [anim.pulse('.', 0.06), anim.sway('Icon', 8)]),
      }, 'RaceButtonOnpos') { enabled: false },
    ]),
  ];

local layers(size, room) =
  local zoom = size / plainSize;
  kit.flat([
    { layer: 'Departments', step: zoom * pageWidth / 100 },
    { layer: 'Room/Props', step: zoom * room.wallStep },
    if room.beltStep != null then { layer: 'Belt', paralaxMethod: 'TextureOffset', step: room.beltStep },
  ]);

{
  workshop:: workshop,
  // The stickers that rides give, in order, as sprites.
  earnedStickers:: std.map(stickerSets.sprite, stickerSets.earned),

  // A further department, named NAME + 'Department': its component, and a row of `platform`s on the bench.
  department:: department,
  // A card of 230 canvas units, at order 40 of "Middle_2". A sprite on it needs a scale of about 100.
  platform:: platform,
  // The parallax layers for a camera of that size.
  layers(size, room=workshop):: layers(size, room),

  // `bootstrap` is the game's PaintingInitializator, and `vehicleTag` the tag of the colliders that stickers stick to.
  // `size` is the camera's: 5.4 suits a vehicle up to 9.5 wide and 6.5 high. `floor` is the height that it stands at.
  scene(address, bootstrap, vehicleTag, size=plainSize, floor=plainFloor, room=workshop, departments=[], objects=[],
        tunes=['common/garage_tune'], popups=screens.controller())::
    local zoom = size / plainSize, middle = floor - zoom * plainFloor;
    local all = [paintDepartment, stickerDepartment(vehicleTag)] + departments;
    kit.scene([
      render.camera(size, [0, middle, -10], room.wall),
      kit.object('Room', children=[
        room.backdrop,
        // Every prop answers a finger; their targets lie behind the vehicle's.
        kit.object('Props', children=[room.panelling, touch.all(kit.flat([room.props]), z=1)]),
        kit.object('Stand', children=room.stand),
      ], position=[0, middle], scale=zoom),
      bench(room.bench),
      canvas('Interface', [
        ui.box('Departments', ui.fill(), [
          { type: 'Kivo.Common.Controllers.DepartmentsController', departments: [each.name for each in all] },
        ], std.mapWithIndex(function(index, each) each.object(index), all)),
        buttons,
      ], 'UI', [
        analytics.buttons(home='Back', go='RaceButton'),
        {
          type: 'Kivo.Common.Painting.UIGarage',
          departmentsController: 'Departments',
          _leftArrow: 'LeftArrow',
          _rightArrow: 'RightArrow',
          _raceButton: 'RaceButton',
        },
        { type: 'Kivo.Common.Painting.GarageAnimations', time: 0.9, paralaxLayers: layers(size, room) },
      ]),
      kit.object('PaintMesh', { type: 'Brushwick' }),
      paintBench.foam,
      kit.object('Bootstrap', { _paintMesh: 'PaintMesh', vehicleSpawnPoint: '.' } + bootstrap, position=[0, floor]),
      sound.soundsPlayer,
      sound.musicPlayer(tunes),
      popups,
      objects,
    ], address),
}
