// One island of the menu: the places of its pictures, and all that makes it a button.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local downloads = import 'lib/downloads.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local pictures = import 'pictures.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local ui = import 'lib/ui.libsonnet';

local lean(way) = [anim.turn('Diorama', 2.5 * way), anim.turn('Vehicle', 5 * way), anim.move('Vehicle', x=-0.25 * way)];
local moves = anim.controller({
  Idle: anim.state() + anim.to('Lean', 'IsMoved == true'),
  Lean: anim.blend('Bend', [[0, lean(0)], [0.3, lean(1)], [0.7, lean(-1)], [1, lean(0)]]) + anim.to('Idle', 'IsMoved == false'),
  Jumping: anim.once(0.7, anim.hop('Vehicle', 0.9)) + anim.next('Idle'),
}, parameters={ Bend: 0 });

local visitors = ['duck', 'turtle', 'buoy'];
// Each visitor answers a finger in front of the island, which it would otherwise open.
local voices = {
  duck: ['common/animals/duck', 'splash', 'squeak'],
  turtle: ['bubble', 'plop', 'boing'],
  buoy: ['bell_ship', 'bell', 'splash'],
};

function(island, y) kit.object(island.type, position=[0, y], components=[
  render.group(),
  physics.box([8.8, 7.2], [0, 2.2], trigger=true),
  anim.use(moves),
  sound.sound(island.sound),
  analytics.island(island.type),
  { type: 'ButtonGame', sceneName: 'Selection_' + island.type },
  {
    type: 'Kivo.Common.FeedbackAnimation',
    _targetTransform: 'Diorama',
    _scalePoints: [[1.07, 0.9, 1], [0.96, 1.1, 1], [1.02, 0.98, 1]],
    _endWithStartScale: true,
    _feedbackDuration: 0.6,
  },
  {
    type: 'Kivo.Common.IslandClickHandler',
    _onClickEvent: kit.bind('.', 'SetIslandType') + kit.bind('.', 'SetType')
                   + kit.bind('Download', 'ButtonClick') + kit.bind('.', 'OnJumpMenuItem') + kit.bind('Cheer', 'Play'),
  },
  { type: 'MenuItemController', animator: '.', Things: ['Visitors/' + id + 'Touch' for id in visitors] },
  { type: 'Kivo.Common.Swipe.SwipeBendMainMenu', _menuSwipe: '..', _easingCurve: [[0, 0], [0.3, 0.3], [1, 1]] },
], children=[
  diorama.sea.object('shallows', [0, -0.15], components=anim.idle.pulse(0.02, 3)),
  // The land first, so that the vehicle is drawn in front of it.
  kit.object('Diorama', children=[
    kit.object('Land', { type: 'Kivo.MainMenu.IslandPicture', picture: pictures.land(island) }),
    kit.object('Vehicle', { type: 'Kivo.MainMenu.IslandPicture', picture: pictures.vehicle(island) }),
  ]),
  kit.object('Visitors', position=[4.5, -1.35], children=[
    local thing = diorama.put(diorama.sea, id, scale=0.8, life={ [id]: diorama.afloat(6) });
    touch.poke(thing, touch.answers(0.8 * thing.extent[3], voices[id]), z=-1, components=touch.keep) { active: false }
    for id in visitors
  ]),
  particles.stars('Cheer') { position: [0, 2], scale: 1.4 },
  ui.worldCanvas('Badge', 220, [3.1, -0.3], order=30, children=[
    downloads.item('Download', ui.fill(), island.type, 'MenuIslandItem', { _buttonGame: island.type, _disableCompleteButton: true }),
  ]),
])
