// What a fishing island's lanes carry. A fish is cargo once caught, for the hold or the fishing box; junk is only ever
// lifted and dropped back.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local tackle = kit.sheet(import 'tackle.sheet');
local swimOrder = -33;  // behind the open island's foot, so that a fish swims out from under it

local sounds = {
  fish_orange: 'boing_2', fish_blue: 'squeak', fish_pink: 'pop_2', fish_yellow: 'bubble',
  boot: 'knock_rubber', tin: 'knock_tin', tyre: 'bounce',
};

// Junk is named so, whatever it is, for scripts to tell it from a fish.
local thing(kind, junk, box) = kit.object(if junk then 'Junk_' + kind else kind, tag='ObjectsDown', layer='Cargo', components=[
  render.group(swimOrder),
  physics.body(0.3, { angularDrag: 3 }),
  physics.circle(0.5, fields={ bounce: 0.3 }),
  { type: 'Game.Reusable.CenterOfMass', _offset: [0, -0.1] },
  sound.sound(sounds[kind]),
  {
    type: 'Game.Games.Boats.ObjectDrag',
    _onDrag: kit.bind('.', 'PlaySound') + kit.bind('.:Animator', 'SetTrigger', 'Grab'),
  },
  { type: 'CollectibleObjectPosition' },
  { type: 'Game.Reusable.ObjectView', disableRigidbody2D: true, disableCollider2D: true, disableAnimator: true },
  anim.use('boats/cargo/liveliness'),
  {
    type: if box then 'Kivo.Boats.MiniGames.Fishing.CollectToBoxFishingObject' else 'Kivo.Boats.MiniGames.Fishing.FishingObject',
    _canPenalize: junk,
    _jumpPower: 1.6,
    _catchDuration: 0.8,
    _dropDuration: 0.6,
  },
], children=tackle.object(kind, name='Picture'));

{
  fish:: ['fish_orange', 'fish_blue', 'fish_pink', 'fish_yellow'],
  junk:: ['boot', 'tin', 'tyre'],
  address(kind, box=false):: 'boats/games/catch/' + kind + (if box then '_boxed' else ''),

  templates:: [kit.template(thing(kind, false, false), $.address(kind)) for kind in $.fish]
              + [kit.template(thing(kind, false, true), $.address(kind, true)) for kind in $.fish]
              + [kit.template(thing(kind, true, false), $.address(kind)) for kind in $.junk],
}
