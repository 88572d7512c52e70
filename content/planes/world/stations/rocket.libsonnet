// The rocket builders' station: a launch pad on a cloud, and three cloud shelves where the parts wait, one kind at a
// time: three jets, then three bases, then three pairs of side boosters, then three noses with antennas. A part let
// go anywhere flies to its mount on the rocket; the part put on last flies back to its shelf when it is taken again.
//
// Its own coordinates, in units, as the bridge's: the camera looks from 10 away at all of it, and once the rocket is
// whole, at the rocket on its pad. The parts are drawn at 0.7 of their sheet, and each one's origin is its foot: where
// it meets the part under it, or for a jet the pad, so that every kind stands on its shelf.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/stations/rocket.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local size = 0.7;
local orders = { cloud: 0, pad: 2, tower: 1, shelf: 3, part: 10 };

// Where the parts of every kind wait: the k-th of each kind on the k-th shelf, standing on its cloud.
local shelves = [[-5, -1], [-3.1, -1], [-1.2, -1]];

// `box` is [left, bottom, width, height] of its drawing from its origin, in sheet units times `size`; the finger's box
// is a little larger, and never smaller than a child's target.
local part(name, kind, sprite, box, mounts=[], clips=['pick_up', 'snap'], lift=0) =
  local w = std.max(box[2] + 0.4, 1.3), h = std.max(box[3] + 0.4, 1.3);
  kit.object(name, [
    physics.kinematic(),
    physics.box([w, h], [box[0] + box[2] / 2, box[1] + box[3] / 2], trigger=true),
    {
      type: 'DragGesture',
      onDragStart: kit.bind('.', 'PlaySoundByOwnAudioSourceById', 0),
      onDragEnd: kit.bind('.', 'PlaySoundByOwnAudioSourceById', 1),
    },
    {
      type: 'Kivo.Planes.RocketConstructor.RocketParts',
      partType: kind,
      targetTransforms: ['Mount' + i for i in std.range(0, std.length(mounts) - 1)],
    },
    sound.source(),
    sound.sound(clips=clips, source='.', range=0),
  ], [
    art.object(sprite, [0, lift], order=orders.part, sortingLayer=layer, name='Art', scale=size),
  ] + [kit.object('Mount' + i, position=mounts[i]) for i in std.range(0, std.length(mounts) - 1)], active=false);

local jets = [
  part('Jet' + i, 'Jet', 'jet' + ['A', 'B', 'C'][i], [-0.7, 0, 1.4, 1.4], [[0, 1.4]], ['pick_up', 'engine_start'], lift=1.4)
  for i in std.range(0, 2)
];
local bases = [
  part('Base' + i, 'Base', 'base' + ['A', 'B', 'C'][i], [-0.6, 0, 1.2, 2], [[0, 1.96], [-0.8, 0.5], [0.8, 0.5]], ['pick_up', 'wrench'])
  for i in std.range(0, 2)
];
local wings = [
  part('Wing' + i, 'Wing', 'wing' + ['A', 'B', 'C'][i], [-0.45, -0.7, 0.9, 1.5], [], ['pick_up', 'knock_metal'])
  for i in std.range(0, 2)
];
local noses = [
  part('Nose' + i, 'Antenna', 'nose' + ['A', 'B', 'C'][i], [-0.55, 0, 1.1, 1.9], [], ['pick_up', 'ta_da'])
  for i in std.range(0, 2)
];

local game = kit.object('Game', [
  { type: 'Kivo.Planes.RocketConstructor.RocketConstructorBehaviour', body: 'Rocket', platform: 'Pad' },
], [
  // All of the game while it is built, the shelves, the pad and its tower; and the rocket on its pad once it is whole.
  kit.object('View', { type: 'Kivo.Planes.StationView', area: [-6.3, -4.1, 12.1, 7.1] }, position=[0, 0.2]),
  kit.object('Built', { type: 'Kivo.Planes.StationView', area: [0.1, -4.1, 5.8, 7.1] }, position=[0, 0.2]),
  art.object('pad', [2.6, -2.6], orders.pad, layer, name='Pad', components=idle.bob(0.04, 4)),
  art.object('tower', [4.3, -2.6], orders.tower, layer, name='Tower'),
  kit.object('Shelves', children=[
    art.object('shelf', [shelves[i][0], shelves[i][1] - 1.05], orders.shelf, layer, name='Shelf' + i, scale=1.4,
               components=idle.bob(0.06, 3 + i * 0.4))
    for i in std.range(0, 2)
  ]),
  // The rocket: its first child is where the jet goes; the parts put on follow it in order.
  kit.object('Rocket', { type: 'Kivo.Planes.RocketConstructor.MainRocket', jetPosition: 'JetPosition' }, [
    kit.object('JetPosition', position=[2.6, -3.02]),
  ]),
  kit.object('Spawn', {
    type: 'Kivo.Planes.RocketConstructor.SpawnController',
    mainRocket: '../Rocket',
    positions: ['Places/Place' + i for i in std.range(0, 2)],
    jets: ['Parts/' + each.name for each in jets],
    bases: ['Parts/' + each.name for each in bases],
    wings: ['Parts/' + each.name for each in wings],
    antenns: ['Parts/' + each.name for each in noses],
    onRocketBuilt: kit.bind('../Built', 'Frame'),
    onRocketUnbuilt: kit.bind('../View', 'Frame'),
  }, [
    kit.object('Places', children=[kit.object('Place' + i, position=shelves[i]) for i in std.range(0, 2)]),
    kit.object('Parts', children=jets + bases + wings + noses),
  ]),
]);

{
  // `buttons` are the flight's enter and exit buttons, which every station shares. Going in starts the game, and
  // coming out puts it back.
  station(buttons):: kit.object('RocketStation', [
    physics.box([15, 9], [0, 0.2], trigger=true),
    {
      type: 'Kivo.Planes.MiniGameController',
      _cameraTarget: 'Game/View',
      _zoomDuration: 0.8,
      _planeExitOffset: [9, 1],
      _minigameEnterButton: buttons.enter,
      _minigameExitButton: buttons.exit,
      _sceneryShown: buttons.scenery,
      _onMinigameInit: kit.bind('Game', 'Init') + buttons.onEnter,
      _onMinigameExit: kit.bind('Game', 'Init') + buttons.onExit,
    },
  ], game, layer='Sensor'),
}
