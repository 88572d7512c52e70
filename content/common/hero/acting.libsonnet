// Turns a move into an animator state. A move says only how it differs from the stance it is played in:
//
//   seconds, loop   a looping move holds its pose; any other swings into it, overshoots, and returns to the stance
//   turn            { PART: degrees }; a limb hangs at 0 and points forward at 90
//   shift           { PART: [x, y] }
//   grow            { PART: factor }
//   look            [x, y] from -1 to 1
//   brows           'raised', 'worried' or 'keen'
//   ears            degrees of droop; negative pricks them up
//   eyes, mouth     a name, or [[time, name], ...]
//   tracks          motion on top of the pose
//   voice           [[time, action of HeroSound], ...]
local anim = import 'lib/animation.libsonnet';

local sides = ['Near', 'Far'];
local face = 'common/hero/face#';
local rig = 'common/hero/rig#';

local browPoses = {
  level: { lift: 0, tilt: 0 },
  raised: { lift: 0.06, tilt: 4 },
  worried: { lift: 0.03, tilt: 24 },
  keen: { lift: -0.04, tilt: -22 },
};

local timeline(value) = if std.isString(value) then [[0, value]] else value;
local mapKeys(keys, change) = [[key[0], change(key[1])] for key in keys];

local eyeTracks(keys) =
  local isShut(name) = std.member(['shut', 'happy', 'squeezed', 'dizzy'], name);
  local of(side, name) = if name != 'wink' then name else if side == 'Near' then 'happy' else 'open';
  [
    local names = mapKeys(keys, function(name) of(side, name));
    local shut = mapKeys(names, isShut);
    [
      if std.member([key[1] for key in shut], true) then [
        anim.show('Open' + side, mapKeys(shut, function(is) !is)),
        anim.show('Shut' + side, shut),
        anim.sprites('Shut' + side, mapKeys(names, function(name) face + 'lid_' + if isShut(name) then name else 'shut')),
      ],
      if std.member([key[1] != 'open' && !isShut(key[1]) for key in names], true) then
        anim.sprites('Lid' + side, mapKeys(names, function(name)
          if name == 'open' || isShut(name) then rig + 'LidNear' else face + 'lid_' + name)),
    ]
    for side in sides
  ];

local mouthTrack(keys) =
  anim.sprites('Mouth', mapKeys(keys, function(name) if name == 'grin' then rig + 'Mouth' else face + 'mouth_' + name));

// The tail's tip and the ears trail a little behind what carries them.
local life(seconds) =
  local times = std.max(1, std.floor(seconds / 2.4 + 0.5));
  [
    anim.breathe('Body', 0.016, times),
    anim.sway('Head', 1.2, times),
    anim.sway('Tail', 3, times),
    anim.sway('TailTip', 4, times, -0.15),
    anim.sway('EarNear', 2, times, -0.1),
    anim.sway('EarFar', 2, times, -0.2),
    anim.sway('Scarf', 9, 3 * times),
  ];

local defaults = {
  loop: false,
  turn: {},
  shift: {},
  grow: {},
  look: [0, 0],
  brows: 'level',
  ears: 0,
  eyes: 'open',
  mouth: 'grin',
  tracks: [],
  voice: [],
};

{
  state(stance, given)::
    local move = defaults + given;
    local attack = std.min(0.2, 0.2 / move.seconds);
    local ease(rest, pose) =
      if move.loop || rest == pose then pose
      else [[0, rest], [attack, pose + 0.1 * (pose - rest)], [1.7 * attack, pose], [1 - 1.4 * attack, pose], [1, rest]];
    local keyed(rest, pose) = if rest == 0 && pose == 0 then null else ease(rest, pose);
    local brows = browPoses[move.brows];
    local gaze = [0.045 * axis for axis in move.look];
    local turn = stance.turn { BrowNear: brows.tilt, BrowFar: -brows.tilt, EarNear: move.ears, EarFar: -move.ears } + move.turn;
    local shift = stance.shift {
      BrowNear: [0, brows.lift],
      BrowFar: [0, brows.lift],
      GazeNear: gaze,
      GazeFar: gaze,
      Face: [0.6 * axis for axis in gaze],
    } + move.shift;
    local tracks = [
      life(move.seconds),
      [anim.turn(part, keyed(std.get(stance.turn, part, 0), turn[part])) for part in std.objectFields(turn)],
      [
        local rest = std.get(stance.shift, part, [0, 0]);
        anim.move(part, keyed(rest[0], shift[part][0]), keyed(rest[1], shift[part][1]))
        for part in std.objectFields(shift)
      ],
      [anim.scale(part, ease(1, move.grow[part])) for part in std.objectFields(move.grow)],
      eyeTracks(timeline(move.eyes)),
      mouthTrack(timeline(move.mouth)),
      move.tracks,
    ];
    local events = [{ time: cue[0], action: cue[1], optional: true } for cue in move.voice];
    anim.state(anim.clip(move.seconds, tracks, move.loop) { events: events }),
}
