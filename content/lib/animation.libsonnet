// Tracks, states and animators. docs/animation.md has a worked example.
//
// PART is '.' for the animator's own object, or the end of a descendant's path: 'Head', 'ArmLeft/Hand'.
// KEYS is one value that is held, a list of values spread evenly over the clip, or [[time, value], ...].
// A time is a share of the clip, from 0 to 1, so a clip is retimed by its length alone.
// Tracks may be nested in lists at will, and several relative tracks on one part add up.

local list(value) = if value == null then [] else if std.isArray(value) then value else [value];
local flat(value) = if std.isArray(value) then std.flatMap(flat, value) else list(value);

local timed(keys, spans) =
  if !std.isArray(keys) then [[0, keys]]
  else if std.isArray(keys[0]) then keys
  else std.mapWithIndex(function(i, value) [i / std.max(spans(std.length(keys)), 1), value], keys);
local smooth(keys) = timed(keys, function(count) count - 1);
local stepped(keys) = timed(keys, function(count) count);

local track(part, property, keys, relative=true) =
  if keys == null then [] else [{ part: part, property: property, curve: smooth(keys), relative: relative }];
local switch(part, property, keys) = [{
  part: part,
  property: property,
  curve: [[key[0], if key[1] == true || key[1] == 1 then 1 else 0] for key in stepped(keys)],
  stepped: true,
}];

// 'Jump' is a trigger; 'IsOpen == true', 'Pick == 2', 'Pick != 2', 'Speed > 0.5' and 'Speed < 0.5' compare.
local condition(text) =
  local words = std.split(text, ' ');
  local value = if std.length(words) == 1 then true else std.parseJson(words[2]);
  local test = if std.length(words) == 1 then '==' else words[1];
  {
    parameter: words[0],
    test: { '==': 'Equal', '!=': 'NotEqual', '>': 'Greater', '<': 'Less' }[test],
    value: if value == true then 1 else if value == false then 0 else value,
    type:: if std.length(words) == 1 then 'Trigger'
    else if std.isBoolean(value) then 'Bool'
    else if test == '<' || test == '>' then 'Float'
    else 'Int',
  };
local transition(to, when, fade, at) = { to: to, conditions: std.map(condition, list(when)), fade: fade, exitTime: at };

local declared(value) =
  if value == 'trigger' then { type: 'Trigger' }
  else if value == 'int' then { type: 'Int' }
  else if std.isBoolean(value) then { type: 'Bool', value: if value then 1 else 0 }
  else { type: 'Float', value: value };

local parameterTypes(layer) =
  local transitions = layer.anyState + std.flatMap(function(state) state.transitions, layer.states);
  std.foldl(function(all, test) all { [test.parameter]: { type: test.type } },
            std.flatMap(function(t) t.conditions, transitions),
            {});

{
  local anim = self,

  // ---- Tracks relative to the part's rest pose -------------------------------------------------------------------

  move(part, x=null, y=null):: track(part, 'position.x', x) + track(part, 'position.y', y),
  turn(part, degrees):: track(part, 'rotation.z', degrees),
  // About the upright axis: 180 mirrors the part.
  flip(part, degrees):: track(part, 'rotation.y', degrees),
  // Factors of the rest scale, for both axes or for each.
  scale(part, both=null, x=both, y=both):: track(part, 'scale.x', x) + track(part, 'scale.y', y),
  // Factors of the height; the width gives way, so the part keeps its bulk.
  stretch(part, keys):: anim.scale(part, x=[[key[0], 1 / std.max(key[1], 0.4)] for key in smooth(keys)], y=keys),

  // ---- Tracks with plain values ------------------------------------------------------------------------------------

  // `property` is 'position.x', 'rotation.z', 'scale.y'..., or a component's field: 'SpriteRenderer:color.a'.
  track(part, property, keys, relative=false):: track(part, property, keys, relative),
  fade(part, keys, type='SpriteRenderer'):: track(part, type + ':color.a', keys, false),
  tint(part, colors, type='SpriteRenderer'):: [
    track(part, type + ':color.' + 'rgb'[i], [[key[0], std.parseHex(std.substr(key[1], 1 + 2 * i, 2)) / 255] for key in smooth(colors)], false)
    for i in [0, 1, 2]
  ],
  // Switches. Listed values get equal shares of the clip.
  show(parts, keys=true):: [switch(part, 'active', keys) for part in list(parts)],
  hide(parts):: anim.show(parts, false),
  enable(part, type, keys=true):: switch(part, type + ':enabled', keys),
  sprites(part, addresses, type='SpriteRenderer'):: [{
    part: part,
    property: type + ':sprite',
    sprites: [{ time: key[0], sprite: key[1] } for key in stepped(addresses)],
  }],

  // ---- Keys and timing ---------------------------------------------------------------------------------------------

  // One period of a sine, rising from `middle`.
  wave(amount, middle=0)::
    local slope = 6.6 * amount;
    [[0, middle, slope, slope], [0.25, middle + amount, 0, 0], [0.5, middle, -slope, -slope], [0.75, middle - amount, 0, 0], [1, middle, slope, slope]],
  // KEYS joined by straight lines.
  linear(keys)::
    local k = smooth(keys);
    local slope(i) = if i < 0 || i + 1 >= std.length(k) then 0 else (k[i + 1][1] - k[i][1]) / (k[i + 1][0] - k[i][0]);
    std.mapWithIndex(function(i, key) [key[0], key[1], slope(i - 1), slope(i)], k),
  // Plays tracks `times` in a clip, starting `phase` (0 to 1) into them.
  repeat(times, tracks, phase=0):: [t { cycles: times, phase: phase } for t in flat(tracks)],
  // Plays tracks between two times of a clip; before and after, they hold their first and last value.
  during(from, to, tracks):: [t { from: from, to: to } for t in flat(tracks)],
  // For parts that only some users of a shared controller have.
  optional(tracks):: [t { optional: true } for t in flat(tracks)],

  // ---- Ready motions: the first five loop, the others end at rest ---------------------------------------------------

  sway(part, degrees=5, times=1, phase=0):: anim.repeat(times, anim.turn(part, anim.wave(degrees)), phase),
  bob(part, height=0.1, times=1, phase=0):: anim.repeat(times, anim.move(part, y=anim.wave(height)), phase),
  breathe(part, amount=0.03, times=1, phase=0)::
    anim.repeat(times, anim.scale(part, x=anim.wave(-amount / 2, 1), y=anim.wave(amount, 1)), phase),
  pulse(part, amount=0.08, times=1, phase=0):: anim.repeat(times, anim.scale(part, anim.wave(amount, 1)), phase),
  spin(part, turns=1):: anim.turn(part, anim.linear([0, 360 * turns])),

  blink(parts, at=0.5, span=0.06):: anim.during(at, at + span, [anim.scale(part, y=[1, 0.1, 1]) for part in list(parts)]),
  squash(part, amount=0.25)::
    anim.stretch(part, [[0, 1], [0.18, 1 - amount], [0.45, 1 + amount * 0.6], [0.72, 1 - amount * 0.2], [1, 1]]),
  wiggle(part, degrees=12)::
    anim.turn(part, [[0, 0], [0.15, degrees], [0.38, -degrees * 0.75], [0.6, degrees * 0.45], [0.8, -degrees * 0.2], [1, 0]]),
  shiver(part, distance=0.05, times=6):: anim.repeat(times, anim.move(part, x=anim.wave(distance))),
  // Crouches, leaps and lands.
  hop(part, height=0.6, amount=0.18)::
    local launch = 4 * height / 0.55;
    anim.move(part, y=[[0, 0, 0, 0], [0.2, 0, 0, launch], [0.475, height, 0, 0], [0.75, 0, -launch, 0], [1, 0, 0, 0]])
    + anim.stretch(part, [[0, 1], [0.14, 1 - amount], [0.28, 1 + amount], [0.5, 1], [0.72, 1 + amount / 2], [0.82, 1 - amount], [1, 1]]),
  pop(part):: anim.scale(part, [[0, 0], [0.5, 1.2], [0.78, 0.94], [1, 1]]),
  // Ends at nothing, and stays so while its state lasts.
  vanish(part):: anim.scale(part, [[0, 1], [0.35, 1.2], [1, 0]]),

  // ---- States: start with one of these four, and add what follows with + ---------------------------------------------

  clip(seconds, tracks, loop=false):: { length: seconds, loop: loop, tracks: flat(tracks) },
  // `clip` is a clip, the address of one, or null for the rest pose.
  state(clip=null):: { clip: clip, transitions: [], entries:: [] },
  once(seconds, tracks=[]):: anim.state(anim.clip(seconds, tracks)),
  loop(seconds, tracks=[]):: anim.state(anim.clip(seconds, tracks, loop=true)),
  // Mixes looping poses or motions by a number: `points` is [[value, tracks], ...], in rising order.
  blend(parameter, points, seconds=1):: anim.state() {
    blendParameter: parameter,
    blend: [{ at: point[0], clip: anim.clip(seconds, point[1], loop=true) } for point in points],
  },

  // `when` is a condition or a list of conditions that must all hold; `fade` is in seconds.
  // Enters this state from any other.
  on(when, fade=0.12):: { entries+:: [{ when: when, fade: fade }] },
  // Leaves for `state`, at once or when the clip reaches the time `at`.
  to(state, when, fade=0.12, at=0):: { transitions+: [transition(state, when, fade, at)] },
  // Leaves for `state` at the end of the clip.
  next(state, when=[], fade=0.12):: anim.to(state, when, fade, at=1),
  tag(tag):: { tag: tag },
  speed(factor=1, parameter=null):: { speed: factor, speedParameter: parameter },
  // Calls an action of a component on `part` when the clip passes `time`. Unless `optional`, one must have it.
  event(time, action, argument=null, part='.', optional=false)::
    { clip+: { events+: [{ time: time, part: part, action: action, argument: argument, optional: optional }] } },

  // ---- Animators -----------------------------------------------------------------------------------------------------

  // `states` is { NAME: STATE }. A layer overrides what its state keys, or adds to it when `additive`.
  layer(name, states, start='Idle', weight=1, additive=false):: {
    local names = std.objectFields(states),
    name: name,
    start: if std.length(names) == 1 then names[0] else start,
    weight: weight,
    additive: additive,
    states: [states[state] { name: state } for state in names],
    // The entry with the most conditions is tried first, so 'Tap' and ['Tap', 'Pick == 2'] can stand side by side.
    anyState: std.sort(
      [transition(state, entry.when, entry.fade, 0) for state in names for entry in states[state].entries],
      function(t) -std.length(t.conditions)
    ),
  },
  // Parameters are gathered from the conditions. `parameters` gives starting values and declares others:
  // { Bend: 0.5, IsOpen: true, Tap: 'trigger', Pick: 'int' }.
  controller(states, start='Idle', parameters={}, layers=[]):: {
    local all = std.foldl(function(found, layer) found + parameterTypes(layer), self.layers, {})
                + { [name]: declared(parameters[name]) for name in std.objectFields(parameters) },
    layers: [anim.layer('Base', states, start)] + layers,
    parameters: [all[name] { name: name } for name in std.objectFields(all)],
  },
  // A whole document, for a controller that several objects share by its address.
  document(controller):: controller { kind: 'asset', type: 'AnimatorController' },

  // Components.
  animator(states, start='Idle', parameters={}, layers=[]):: anim.use(anim.controller(states, start, parameters, layers)),
  use(controller):: { type: 'Animator', controller: controller },
  // Plays one clip for ever.
  player(seconds, tracks):: anim.animator({ Idle: anim.loop(seconds, tracks) }),

  // ---- Idle life for scenery: one component each, no animator --------------------------------------------------------
  // `part` is a reference. Without a `phase` (0 to 1), things in different places fall out of step by themselves.
  idle:: {
    local motion(kind, amount, seconds, part, phase) =
      { type: 'IdleMotion', kind: kind, amount: amount, period: seconds, part: part, phase: phase },
    sway(degrees=3, seconds=3.5, part=null, phase=null):: motion('Sway', degrees, seconds, part, phase),
    bob(height=0.1, seconds=2.5, part=null, phase=null):: motion('Bob', height, seconds, part, phase),
    drift(distance=0.5, seconds=9, part=null, phase=null):: motion('Drift', distance, seconds, part, phase),
    breathe(amount=0.03, seconds=2.8, part=null, phase=null):: motion('Breathe', amount, seconds, part, phase),
    pulse(amount=0.08, seconds=1.2, part=null, phase=null):: motion('Pulse', amount, seconds, part, phase),
    // Seconds for one turn, anticlockwise; negative turns the other way.
    spin(seconds=8, part=null, phase=null):: motion('Spin', std.sign(seconds), std.abs(seconds), part, phase),
    blink(seconds=3.7, part=null, phase=null):: motion('Blink', 0.9, seconds, part, phase),
  },
}
