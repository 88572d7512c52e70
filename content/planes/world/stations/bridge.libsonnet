// The bridge builders' station: two banks in the sky with a ravine between them, and a crane with three hooks that
// lowers the parts of a bridge. A child carries each part to its pale outline; a part that has nothing under it yet, or
// that is let go anywhere else, falls and is hung up again. When a bridge is whole it slides away and the next comes.
//
// Its own coordinates, in units: the camera looks from 10 away at the whole game, which reaches from -4.8 to 3.95 in
// height and ±7.4 across, as big as the screen's shape lets it be beside the flight's buttons. The banks' grass is at
// -1.8 and their rock reaches ±6.9, the crane's beam is at 3, the play area ends at -5.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'planes/world/stations/bridge.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local orders = { cloud: 0, bank: 2, rock: 3, tower: 4, outline: 5, line: 6, partRope: 9, part: 10, trim: 11, hook: 13, trolley: 14, beam: 15 };

// How far a hook's middle goes down from the beam, and where a part hangs under it.
local lowered = -0.9;
local hinge = -0.9;

// A part: its body and trim, tinted by the bridge's colours, the short rope it hangs by, and a box a finger finds
// easily. `height` is what it hangs by: it hangs by its top, a rope's length under the hook.
local part(name, sprite, place, size) =
  local box = [std.max(size[0] + 0.4, 1.3), std.max(size[1] + 0.5, 1.3)];
  kit.object(name, [
    physics.kinematic({ gravityScale: 1.4 }),
    physics.box(box, trigger=true),
    { type: 'PositionConstraint', offset: [0, -(size[1] / 2 + 1), 0] },
    { type: 'RotationConstraint' },
    {
      type: 'DragGesture',
      onDragStart: kit.bind('.', 'OnDragStart') + kit.bind('.', 'PlaySoundByOwnAudioSourceById', 0),
      onDragEnd: kit.bind('.', 'OnDragEnd') + kit.bind('.', 'PlaySoundByOwnAudioSourceById', 1),
    },
    { type: 'Kivo.Planes.BridgeConstruction.BridgePart', _partTargetPlace: '../../Places/' + place, _rope: 'Rope', _alignDuration: 0.45 },
    { type: 'Kivo.Planes.BridgeConstruction.ColoredPart', _primarySprites: ['Body'], _secondarySprites: ['Trim'] },
    sound.source(),
    sound.sound(clips=['pick_up', 'knock_wood'], source='.', range=0),
  ], [
    art.object(sprite, order=orders.part, sortingLayer=layer, name='Body'),
    art.object(sprite + 'Trim', order=orders.trim, sortingLayer=layer, name='Trim'),
    art.object('partRope', [0, size[1] / 2 + 0.4], orders.partRope, layer, name='Rope', components=idle.sway(4, 1.6)),
  ]);

// The pale outline of where a part goes. A place at a bank is held up from the start; the others by the parts that
// `holds` names.
local place(name, sprite, position, supported, holds=[], flip=false) = kit.object(name, [
  physics.box([1, 0.6], trigger=true),
  { type: 'Kivo.Planes.BridgeConstruction.BridgePartPlace', hasSupport: supported, _dependents: ['../' + each for each in holds] },
], [
  art.object(sprite, order=orders.outline, sortingLayer=layer, color=kit.alpha('#ffffff', 0.4), name='Outline', flipX=flip,
             components=idle.pulse(0.04, 1.4)),
], position=position, layer='Sensor');

local colours(parts, list) = {
  type: 'Kivo.Planes.BridgeConstruction.ColorObjects',
  _primaryColors: list,
  _constantChange: [0.18, 0.2, 0.16, 0],
  _coloredParts: ['Parts/' + each for each in parts],
};

// Everything a bridge is made of stands under it, so that it goes and comes back whole.
local bridge(name, parts, places, colourList, scenery=[], active=true) = kit.object(name, [
  { type: 'Kivo.Planes.BridgeConstruction.Bridge', _scrollXOffset: 16, _bridgeParts: ['Parts/' + each.name for each in parts], _levelBounds: '../../Bounds' },
  colours([each.name for each in parts], colourList),
], [
  kit.object('Scenery', children=scenery),
  kit.object('Places', children=places),
  // Loose parts wait out of sight above, until a hook takes them.
  kit.object('Parts', children=parts, position=[0, 8]),
], active=active, position=if active then [0, 0] else [16, 0]);

// The wooden bridge: a plank from each bank, then the one in the middle that rests on both. They hang on the hooks
// away from their places, the right plank on the left.
local wooden = bridge('Wooden', [
  part('RightPlank', 'plankSide', 'RightPlace', [2.5, 0.8]),
  part('MiddlePlank', 'plankMiddle', 'MiddlePlace', [2.3, 0.92]),
  part('LeftPlank', 'plankSide', 'LeftPlace', [2.5, 0.8]),
], [
  place('LeftPlace', 'plankSide', [-2.35, -1.5], true, ['MiddlePlace']),
  place('RightPlace', 'plankSide', [2.35, -1.5], true, ['MiddlePlace']),
  place('MiddlePlace', 'plankMiddle', [0, -1.55], false),
], ['#ff9f2e', '#ee4548', '#ffd23f']);

// The stone bridge: two pillars on the rock in the ravine, and a half of the deck on each.
local stone = bridge('Stone', [
  part('DeckLeft', 'deck', 'DeckLeftPlace', [2.8, 0.75]),
  part('PillarRight', 'pillar', 'PillarRightPlace', [0.9, 1.6]),
  part('PillarLeft', 'pillar', 'PillarLeftPlace', [0.9, 1.6]),
  part('DeckRight', 'deck', 'DeckRightPlace', [2.8, 0.75]),
], [
  place('PillarLeftPlace', 'pillar', [-1.3, -2.45], true, ['DeckLeftPlace']),
  place('PillarRightPlace', 'pillar', [1.3, -2.45], true, ['DeckRightPlace']),
  place('DeckLeftPlace', 'deck', [-1.75, -1.3], false),
  place('DeckRightPlace', 'deck', [1.75, -1.3], false, flip=true),
], ['#35b6e8', '#8a5cd6', '#8a5cd6', '#4fbf6b'], scenery=[
  art.object('ravineRock', [0, -3.55], orders.rock, layer, name='Rock'),
], active=false);

// A hook: its trolley on the beam, the rope pulled straight down to its middle, and the hook under that.
local hook(index, x) = kit.object('Hook' + index, [
  {
    type: 'Kivo.Planes.BridgeConstruction.HookController',
    _partHingePlace: 'Mid/Hinge',
    _midPoint: 'Mid',
    _minYOffset: lowered,
    _maxYOffset: 0,
    _ascendDuration: 0.7,
    _descendDuration: 1.1,
    _shakeDuration: 0.8,
    _ropeShakeForce: 0.35,
  },
  render.line(width=0.09, color='#9c7352', order=orders.line, sortingLayer=layer),
  { type: 'Kivo.Utils.RopeSimulator.TautLine', _from: 'Trolley', _to: 'Mid' },
], [
  art.object('trolley', [0, 0.12], orders.trolley, layer, name='Trolley'),
  kit.object('Mid', [physics.kinematic()], [
    art.object('hook', [0, 0], orders.hook, layer, name='Hook', components=idle.sway(3, 2.2 + index * 0.3)),
    kit.object('Hinge', position=[0, hinge]),
  ]),
], position=[x, 2.5]);

local game = kit.object('Game', children=[
  // All of the game, from the crane's beam to the foot of the banks' rock, from one bank's edge to the other's.
  kit.object('View', { type: 'Kivo.Planes.StationView', area: [-7.4, -5, 14.8, 8.75] }, position=[0, 0.2]),
  kit.object('Banks', children=[
    art.object('bankLeft', [-4.6, -1.9], orders.bank, layer, name='Left', components=idle.bob(0.04, 4)),
    art.object('bankLeft', [4.6, -1.9], orders.bank, layer, name='Right', flipX=true, components=idle.bob(0.04, 4.4)),
  ]),
  kit.object('Tower', children=art.object('craneTower', [0, 0], orders.tower, layer, scale=[1, 1.12]), position=[5.55, -1.82]),
  art.object('craneBeam', [0, 3], orders.beam, layer, name='Beam'),
  kit.object('Crane', [
    { type: 'Kivo.Planes.BridgeConstruction.CraneController', _hooks: ['Hook0', 'Hook1', 'Hook2'], _bridges: ['../Bridges/Wooden', '../Bridges/Stone'] },
  ], [hook(0, -3.6), hook(1, 0), hook(2, 3.6)]),
  kit.object('Bridges', children=[wooden, stone]),
  kit.object('Bounds', [physics.box([40, 2], trigger=true)], position=[0, -6], layer='Sensor'),
]);

{
  // `buttons` are the flight's enter and exit buttons, which every station shares.
  // Its area and the places of the parts only feel what comes near: a finger goes through them to the sky that steers
  // the plane, or to a part.
  station(buttons):: kit.object('BridgeStation', [
    physics.box([15, 9], [0, 0.2], trigger=true),
    {
      type: 'Kivo.Planes.MiniGameController',
      _cameraTarget: 'Game/View',
      _zoomDuration: 0.8,
      _planeExitOffset: [9, 1],
      _minigameEnterButton: buttons.enter,
      _minigameExitButton: buttons.exit,
      _sceneryShown: buttons.scenery,
      // The crane waits with its hooks up until a child comes in, and starts again from the first bridge each time.
      _onMinigameInit: kit.bind('Game/Crane', 'ResetCrane') + kit.bind('Game/Crane', 'Init') + buttons.onEnter,
      _onMinigameExit: kit.bind('Game/Crane', 'ResetCrane') + buttons.onExit,
    },
  ], game, layer='Sensor'),
}
