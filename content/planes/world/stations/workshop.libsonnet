// The rocket workshop: a wooden deck on a cloud, where a rocket is built on a stool, one department after another.
// First three bodies wait in the toy crates, then three fin sets, then three noses. A part taken, or tapped, flies to
// its place on the rocket and the next department's parts come up in the crates; the part put on last comes off again
// to its crate, and its department comes back. Those under it stay where they are. The big red button beside the
// stool sends the rocket up, as far as it is built, with flames under it; out of sight it turns and comes down on its
// stool again, for more building.
//
// Its own coordinates, in units, drawn 1.4 times as big as the sheet: the camera shows all of it while the rocket is
// built, and comes closer to the rocket once its nose is on.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local art = kit.sheet(import 'planes/world/stations/workshop.sheet');
local idle = anim.idle;

local layer = 'FlyingObjects';
local orders = { deck: 0, scaffold: 1, stool: 3, toolbox: 4, part: 5, crate: 8 };
local deckTop = -2.5;
local onRocket = 1.25;  // how much bigger a part is on the rocket than in its crate
local bodyHeight = 1.8;
local flightSeconds = 8.6;  // of the flames: the way up, and most of the way down again

// The crates, each with the k-th part of the department at work.
local crates = [-3.7, -2.45, -1.2];

// `box` is [left, bottom, width, height] of its drawing from its pivot, which waits in its crate drawn at `size`. Its
// finger's box is no wider than a crate's place, so that it never takes the finger meant for the next part.
local part(name, sprite, box, clip, tag='', size=1) =
  kit.object(name, [
    physics.kinematic(),
    physics.box([1.2, std.max(box[3] * size + 0.3, 1.2)], [(box[0] + box[2] / 2) * size, (box[1] + box[3] / 2) * size], trigger=true),
    {
      type: 'DragGesture',
      onDragStart: kit.bind('.', 'OnDragStart') + kit.bind('.', 'PlaySoundByOwnAudioSourceById', 0),
      onDragEnd: kit.bind('.', 'OnDragEnd') + kit.bind('.', 'PlaySoundByOwnAudioSourceById', 1),
    },
    { type: 'RocketDrag' },
    { type: 'SortingGroup', sortingLayer: layer, sortingOrder: orders.part },
    sound.source(),
    // Taken, put on, and pressed while the part on it holds it fast.
    sound.sound(clips=['pick_up', clip, 'bonk'], source='.', range=0),
  ], art.object(sprite, order=0, sortingLayer=layer, name='Art', scale=size), tag=tag);

// A department: its parts in the crates, `sink` down in them and drawn at `size` there, and where the chosen one goes
// on the rocket, in the rocket's frame.
local department(name, parts, sink, endPoint, size=1, fields={}) = kit.object(name, {
  type: 'RocketDepartment',
  endPoint: endPoint,
  dragScale: [onRocket / size, onRocket / size, 1],
  endParent: '../../Launch/Rocket',
} + fields, [
  parts[k] { position: [crates[k], deckTop + 0.82 - sink, 0] }
  for k in std.range(0, std.length(parts) - 1)
]);

local bodies = department('Bodies', [
  part('BodyA', 'bodyA', [-0.55, 0, 1.1, 1.8], 'knock_tin', 'Body'),
  part('BodyB', 'bodyB', [-0.58, 0, 1.16, 1.8], 'knock_metal', 'Body'),
  part('BodyC', 'bodyC', [-0.55, 0, 1.1, 1.8], 'knock_plastic', 'Body'),
], 0.6, [0, 0, 0]);

// Fin sets are wide: they wait in their crates at half their size.
local finsSize = 0.5;
local fins = department('Fins', [
  part('FinsA', 'finsA', [-1.15, -0.25, 2.3, 0.95], 'wrench', size=finsSize),
  part('FinsB', 'finsB', [-1.15, -0.15, 2.3, 0.95], 'ratchet', size=finsSize),
  part('FinsC', 'finsC', [-1.25, -0.3, 2.5, 0.9], 'snap', size=finsSize),
], -0.15, [0, 0.05 * onRocket, -0.05], finsSize);

local noses = department('Noses', [
  part('NoseA', 'noseA', [-0.55, 0, 1.1, 1.6], 'ta_da'),
  part('NoseB', 'noseB', [-0.6, 0, 1.2, 1.4], 'ding'),
  part('NoseC', 'noseC', [-0.55, 0, 1.1, 1.45], 'twinkle'),
], 0.4, [0, bodyHeight * onRocket, 0], fields={ onShown: kit.bind('../../View', 'Frame') });

// Scenery that answers a finger, at once, with a motion and a sound.
local poked(name, sprite, position, box, order, clips, rest=[]) = kit.object(name, [
  touch.around(box),
] + touch.answering(touch.answers(box[3], clips)), kit.object('Art', rest, art.object(sprite, order=order, sortingLayer=layer)), position=position);

local game = kit.object('Game', { type: 'RocketConstuctorManager', _rocketDepartments: ['Departments/' + each for each in ['Bodies', 'Fins', 'Noses', 'Ready']] }, [
  // All of the workshop while the rocket is built, from the crates to the scaffold; and the rocket, whole, between
  // its red button and the scaffold.
  kit.object('View', { type: 'Kivo.Planes.StationView', area: [-4.45, -2.9, 9.25, 6.55] }, position=[0, -0.6]),
  kit.object('Built', { type: 'Kivo.Planes.StationView', area: [-0.75, -2.75, 5.55, 6.2] }, position=[0, -0.6]),
  art.object('workDeck', [0, deckTop], orders.deck, layer, name='Deck', components=idle.bob(0.04, 4.2)),
  kit.object('Scaffold', children=[
    art.object('scaffold', [0, 0], orders.scaffold, layer),
    kit.object('Pole', children=art.object('windsockPole', [0, 0], orders.scaffold, layer), position=[-0.5, 3.9], scale=0.45),
    kit.object('Sock', idle.sway(10, 2.4), art.object('windsock', [0, 0], orders.scaffold, layer), position=[-0.5, 5.1], scale=0.45),
  ], position=[3.7, deckTop]),
  // Behind the rocket's fins, which a finger finds first.
  poked('Toolbox', 'toolbox', [3.55, deckTop, 0.2], [-0.8, 0, 1.6, 1], orders.toolbox, ['knock_metal', 'ratchet', 'wrench'], idle.breathe(0.02, 3)),
  kit.object('Crates', children=[
    art.object('crate', [x, deckTop + 0.82], orders.crate, layer, name='Crate') for x in crates
  ]),
  // The stool feels the rocket's body stand on it.
  kit.object('Stool', [physics.box([1.6, 0.6], [0, -0.1], trigger=true), { type: 'OnPartsTrigger' }],
             art.object('stool', [0, 0], orders.stool, layer), position=[2.1, deckTop + 0.94], layer='Sensor'),
  // What is built flies: the rocket goes up with its parts, out of sight, and lands on its stool again.
  kit.object('Launch', { type: 'RocketDepartment', endParent: 'Rocket', _rocketPos: [0, 9, 0] }, [
    kit.object('Rocket', position=[2.1, deckTop + 0.98], children=[
      particles.fire('Flame', particles.driven + {
        looping: false, duration: flightSeconds, direction: -90, spread: 18, startSpeed: [1.6, 2.6], forceY: -0.5, radius: 0.25,
        rateOverTime: 40, space: 'Local', sortingLayer: layer, sortingOrder: orders.stool - 1,
      }) { position: [0, 0.1] },
      particles.smoke('Blast', particles.driven + { looping: false, duration: 1.2, rateOverTime: 18, radius: 0.5, space: 'World', sortingLayer: layer, sortingOrder: orders.crate + 1 }),
    ]),
  ]),
  kit.object('LaunchButton', [
    // Where a part's finger box reaches over it, the part comes first.
    physics.box([1.5, 1.3], [0, 0.6], trigger=true),
    { type: 'TapGesture', onTap: kit.bind('../Launch', 'RocketFly') + kit.bind('../Launch/Rocket/Flame', 'Play') + kit.bind('../Launch/Rocket/Blast', 'Play') },
  ] + touch.answering([[0.5, anim.squash('.', 0.25), 'firework_launch'], [0.5, anim.squash('.', 0.25), 'whoosh_up']]),
             art.object('launchButton', [0, 0], orders.toolbox, layer, scale=0.7), position=[0.03, deckTop + 0.04, 0.1]),
  kit.object('Departments', children=[
    bodies,
    fins,
    noses,
    kit.object('Ready', { type: 'RocketDepartment', endParent: '../../Launch/Rocket', onShown: kit.bind('../../Built', 'Frame') }),
  ]),
], scale=[1.4, 1.4, 1]);

{
  // `buttons` are the flight's enter and exit buttons, which every station shares. What is built stays built.
  station(buttons):: kit.object('RocketWorkshop', [
    physics.box([15, 9], [0, 0.2], trigger=true),
    {
      type: 'Kivo.Planes.MiniGameController',
      _cameraTarget: 'Game/View',
      _zoomDuration: 0.8,
      _planeExitOffset: [9, 1],
      _minigameEnterButton: buttons.enter,
      _minigameExitButton: buttons.exit,
      _sceneryShown: buttons.scenery,
      _onMinigameInit: buttons.onEnter,
      _onMinigameExit: buttons.onExit,
    },
  ], game, layer='Sensor'),
}
