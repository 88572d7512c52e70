// Things that a child's finger plays with. Each answers as the finger comes down, at once, with a motion and a sound,
// and each further tap gets the next of its answers, round and round.
//
// An answer is [seconds, tracks, clip]: tracks on '.', the thing itself, moved about its own pivot (see
// lib/animation.libsonnet), and a clip as lib/sound.libsonnet takes it.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local least = 1.6;  // world units: 12% of the 12 that the menu and the selection scenes show, and a little more
local margin = 0.3;  // around the drawing, since a small finger lands near its target rather than on it

// Answers that suit most things: a squash, a wiggle and a hop, each with a sound of its own. `height` is the thing's,
// so that a tower hops as far as it looks right for a tower.
local answers(height=1, clips=['boing', 'pop', 'jump']) = [
  [0.5, anim.squash('.', 0.22), clips[0]],
  [0.7, anim.wiggle('.', 10), clips[1 % std.length(clips)]],
  [0.7, anim.hop('.', std.clamp(0.25 * height, 0.3, 1.2), 0.2), clips[2 % std.length(clips)]],
];

// The components that make an object answer: it needs nothing else but a collider. `idle` is what it does meanwhile.
local answering(list, idle=anim.state()) = [
  anim.animator({ Idle: idle } + {
    ['Answer' + i]: anim.once(list[i][0], list[i][1]) + anim.on('Answer' + i, fade=0.04)
                    + anim.event(0.01, 'PlaySoundByOwnAudioSourceById', i) + anim.next('Idle', fade=0.08)
    for i in std.range(0, std.length(list) - 1)
  }),
  sound.source(),
  sound.sound(clips=[each[2] for each in list], source='.', range=0),
  { type: 'InteractiveObject', _states: ['Answer' + i for i in std.range(0, std.length(list) - 1)] },
];

// The size of the box that takes the finger around [left, bottom, width, height]: at least `least` a side, where a
// view that shows more of the world than the menu does asks for more.
local reachOf(box, shortest=least) = [std.max(box[2] + 2 * margin, shortest), std.max(box[3] + 2 * margin, shortest)];
local around(box, shortest=least) = physics.box(reachOf(box, shortest), [box[0] + box[2] / 2, box[1] + box[3] / 2], trigger=true);

// How far behind its neighbours a target of that box stands: a small thing that overlaps a big one, a lamp under a
// string of bunting or an animal under a tree, takes the finger where both reach, and the big one takes it elsewhere.
local depthOf(box) = local size = reachOf(box); std.min(0.002 * size[0] * size[1], 0.1);

// The extent of what lib/diorama.libsonnet puts, as its scale draws it.
local extentOf(thing) =
  local given = std.get(thing, 'scale', 1), box = thing.extent;
  local scale = if given == null then [1, 1] else if std.isArray(given) then given else [given, given];
  local width = box[2] * std.abs(scale[0]), height = box[3] * std.abs(scale[1]);
  [if scale[0] < 0 then -(box[0] * std.abs(scale[0])) - width else box[0] * scale[0], box[1] * std.abs(scale[1]), width, height];

{
  answers:: answers,
  answering:: answering,
  around:: around,

  // `thing` in an object of its own that answers a tap. `box` is the area that takes the finger, as
  // [left, bottom, width, height] from the thing's pivot; a thing from lib/diorama.libsonnet knows its own. The `z` puts
  // the finger's target in front of, or behind, what it overlaps. A thing inside a button takes `keep` too, so that the
  // button under it does not hear the click.
  keep:: { type: 'Kivo.Common.ClickHandler' },
  // Of a list of things and lists of things, those that know their extent answer a finger; the rest stay as they are.
  // Where their targets overlap, the smaller is in front.
  all(things, z=-0.5)::
    [
      if std.isArray(thing) then $.all(thing, z)
      else if std.isObject(thing) && std.objectHasAll(thing, 'extent') then $.poke(thing, z=z + depthOf(extentOf(thing)))
      else thing
      for thing in things
    ],
  // `shortest` is the shortest side of its target in world units, for a view that shows more than the menu's 12.
  poke(thing, list=null, box=null, z=-0.5, components=[], shortest=least)::
    local area = if box != null then box else extentOf(thing);
    local at = if std.objectHas(thing, 'position') && thing.position != null then thing.position else [0, 0];
    kit.object(thing.name + 'Touch', position=[at[0], at[1], z + (if std.length(at) > 2 then at[2] else 0)],
               components=[around(area, shortest), answering(if list != null then list else answers(area[3])), components],
               children=[thing { position: [0, 0] }]),
}
