// An island's vehicle selection scene, in one call. docs/shell.md has an example.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local screens = import 'lib/screens.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local ui = import 'lib/ui.libsonnet';

local type(name) = 'Kivo.Common.SceneSelection.' + name;
local firstPlace = 7.6, spacing = 7.2, room = [6, 4.8];  // world units; the view is 12 high

local lean(way) = [anim.turn('.', 5 * way), anim.move('.', x=-0.2 * way)];
local leaning = anim.animator({
  Idle: anim.state() + anim.to('Lean', 'IsMoved == true'),
  Lean: anim.blend('Bend', [[0, lean(0)], [0.3, lean(1)], [0.7, lean(-1)], [1, lean(0)]]) + anim.to('Idle', 'IsMoved == false'),
}, parameters={ Bend: 0 });

// The item and its parent both bear the vehicle's name: the games differ in which they read.
local place(vehicle, i, scenery) =
  local box = vehicle.bounds, scale = std.min(room[0] / box[2], room[1] / box[3]), height = box[3] * scale;
  local idle = scenery.idle, pace = 1 + 0.13 * kit.cycle([0, 1, -1], i);
  local at = [-(box[0] + box[2] / 2) * scale, -box[1] * scale];  // the picture's origin
  local item = kit.object(vehicle.name, [
    // Its pictures, and the finger's reach does the rest: a landmark behind takes the finger where it shows between
    // them, as through a roll cage or under a wing.
    if vehicle.shape == null then physics.box([box[2] * scale + 0.4, height + 0.4], [0, height / 2], trigger=true)
    else [physics.polygon([[at[0] + scale * p[0], at[1] + scale * p[1]] for p in part], trigger=true) for part in vehicle.shape],
    sound.sound(vehicle.sound),
    { type: type(scenery.item), _thresholdDistance: 0.6 },
    {
      type: 'Kivo.Common.FeedbackAnimation',
      _scalePoints: [[1.12, 0.82, 1], [0.94, 1.25, 1], [1.08, 0.95, 1], [1.05, 1.05, 1]],
      _feedbackDuration: 0.55,
    },
  ], kit.object('Picture', [], vehicle.picture, at, scale=scale));
  kit.object('Place' + i, position=[firstPlace + spacing * i, scenery.floor], children=[
    kit.object('Stand', render.group(-1), scenery.stand(i)),
    kit.object('Idling', [render.group(), {
      type: type('OnSelectionSceneAnimation'),
      _moveOffset: [0, idle.rise],
      _moveTime: idle.riseSeconds * pace,
      _moveEaseType: 'InOutSine',
      _rotation: [0, 0, idle.rock],
      _rotationTime: idle.rockSeconds * pace,
      _rotationEaseType: 'InOutSine',
    }], kit.object(vehicle.name, [leaning, { type: 'Kivo.Common.Swipe.SwipeBendSelection', _scrollRect: '/Scroll/View' }], item)),
  ]);

local greeter(costume) =
  local touch(name, collider, action) =
    kit.object(name, [collider, { type: 'HeroTap', onClick: kit.bind('..', action) }], position=[0, 0, -1]);
  hero.object(costume, anim.use('shell/selection/hero_moves'), position=[2.4, 0.55], scale=1.05, order=1, components=[
    { type: type('HeroSelectionAnimation'), _scrollRect: '/Scroll/View' },
  ], children=[
    kit.object('Shadow', kit.renderer('common/ui#shadow', -1)),
    touch('HeadTouch', physics.circle(1.05, hero.head.centre, trigger=true), 'PlayHeadTapAnimation'),
    touch('BodyTouch', physics.box([2.6, 1.4], [-0.3, 0.6], trigger=true), 'PlayJumpOrLaughAnimation'),
  ]);

{
  // `name` is that of the template "<island's folder>/<name>.prefab". `picture` is an object of sprites and idle
  // motions, facing right, and `bounds` its [left, bottom, width, height]: it is scaled to fit. `sound` answers the tap.
  // `shape`, polygons in the picture's units as a sheet's `shape` gives them, is where it takes a finger; without it, its
  // bounds do.
  vehicle(name, picture, bounds, sound='select', shape=null):: { name: name, picture: picture, bounds: bounds, sound: sound, shape: shape },

  // `island` is the island's manifest, whose scenery, tune and costume the scene takes. `record` is the component of
  // the game's vehicle record, less its island.
  scene(island, record, vehicles, objects=[])::
    local islandType = island.type, scenery = island.scenery;
    local length = std.max(firstPlace + spacing * (std.length(vehicles) - 1) + 6, 22);
    local layers = scenery.layers(std.max(length, 44)) + [{
      name: 'Vehicles',
      power: 1,
      objects: kit.times(std.length(vehicles), function(i) place(vehicles[i], i, scenery)),
    }];
    local corner(name, things) = kit.object(name, render.group(0, 'Effects'), things);
    kit.scene(address='Selection_' + islandType, objects=[
      render.camera(6, children=kit.object('Sky', render.group(0, 'Sky'), position=[0, 0, 10], children=[
        kit.object('Air', render.box([60, 12], material=render.fourGradient(scenery.sky[0], scenery.sky[0], kit.mix(scenery.sky[0], scenery.sky[1], 0.5), scenery.sky[1]))),
        // An island at night may hang its own light in the sky, at the sun's place.
        std.get(scenery, 'light', diorama.sun(5.4, 4.3)),
      ])),
      kit.object('Record', record { _islandType: islandType }),
      screens.controller(),
      sound.soundsPlayer,
      sound.musicPlayer([island.tune]),

      [kit.object(layer.name, if 'sortingLayer' in layer then render.group(0, layer.sortingLayer), layer.objects) for layer in layers],
      corner('LeftCorner', [touch.all(kit.flat([scenery.leftCorner])), greeter(island.costume.sheet)]),
      corner('RightCorner', touch.all(kit.flat([scenery.rightCorner]))),
      kit.object('LeftEdge'),
      kit.object('RightEdge', position=[length, 0]),

      // On a layer behind the colliders, so that it gets the drags and leaves them the taps.
      ui.canvas('Scroll', space='Camera', sortingLayer='Sky', fields={ scaling: 'Pixels' }, children=ui.box('View', ui.fill(), [
        ui.touchArea,
        { type: 'ScrollView', content: 'Content', vertical: false, onValueChanged: kit.bind('.', 'Move') },
        { type: type('LayersWithOffset'), _offsetLayers: [{ transform: '/' + layer.name, power: layer.power } for layer in layers] },
        { type: type('MoveScrollTarget'), _objects: ['Idling/' + vehicle.name + '/' + vehicle.name for vehicle in vehicles] },
        { type: 'OrvelCore.Scroll.ScrollCornersSnap', _leftDecorTransform: '/LeftCorner', _rightDecorTransform: '/RightCorner' },
        {
          type: type('SelectionScroll'),
          _content: 'Content',
          _leftEdge: '/LeftEdge',
          _rightEdge: '/RightEdge',
          _layersWithOffset: '.',
          _scrollCornersSnap: '.',
        },
      ], ui.box('Content', ui.at([0, 0], 0, 'left', 'left')))),
      ui.canvas('Hud', [
        ui.iconButton('Home', ui.corner('topLeft'), 'home', 'orange', kit.bind('.', 'LoadScene', 'MainMenu'), 'back', [{ type: 'SwitchScene' }, ui.backKey]),
      ]),
      objects,
    ]),
}
