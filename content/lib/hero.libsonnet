// The hero: its object tree in any costume, and its moves as animator states. docs/hero.md lists both.
local acting = import 'common/hero/acting.libsonnet';
local footwork = import 'common/hero/footwork.libsonnet';
local reactions = import 'common/hero/reactions.libsonnet';
local voice = import 'common/hero/voice.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';

local rigLayout = import 'common/hero/rig.sheet';
local faceLayout = import 'common/hero/face.sheet';
local rig = kit.sheet(rigLayout);
local face = kit.sheet(faceLayout);
// The costume of the menu and the parents' area. Each island draws its own in its folder (costume.svg), and its
// manifest holds it.
local costumes = { plain: kit.sheet(import 'common/hero/costume_plain.sheet') };

// An island's costume has the rig and the face packed beside it (data-packed-with), so that a dressed hero, whose
// clothes lie between its limbs, is drawn from one page: the same layout, with the sprites of the costume's copy.
local besideCostume(layout, costume) =
  local address = costume.address + '.' + std.reverse(std.split(layout.address, '/'))[0];
  kit.sheet(layout {
    address: address,
    parts: { [id]: layout.parts[id] + { sprite: if layout.parts[id].sprite == null then null else address + '#' + id } for id in std.objectFields(layout.parts) },
  });

local sides = ['Near', 'Far'];
local farLid = [-0.88, 0.96];  // the far eye is the near one mirrored, and a little smaller

// The rig's place for each piece that a costume may have.
local wardrobe = { Hat: 'hat', Outfit: 'outfit', Scarf: 'scarf' } + {
  [piece[0] + side]: piece[1]
  for piece in [['Sleeve', 'sleeve'], ['ShortSleeve', 'short_sleeve'], ['Cuff', 'cuff'], ['Trouser', 'trouser'], ['Shoe', 'shoe']]
  for side in sides
};
local clothes(costume) = {
  [place]: if costume.has(wardrobe[place]) then { components: costume.renderer(wardrobe[place]) } else {}
  for place in std.objectFields(wardrobe)
} + { Tuft: { omit: costume.has('hat') } };

local facePictures = {
  ShutNear: 'lid_shut',
  ShutFar: 'lid_shut',
  BlinkNear: 'lid_down',
  BlinkFar: 'lid_down',
  Cream: 'cream',
  Star1: 'star',
  Star2: 'star',
  Star3: 'star',
  Heart1: 'heart',
  Heart2: 'heart',
  Bubble1: 'bubble',
  Bubble2: 'bubble',
  Note: 'note',
  Drop: 'drop',
  Puff: 'puff',
  Snore: 'snore',
};

// Blinking has an animator of its own, so it goes on through every state of every game.
local blinking(face) =
  local blinks = [0.3, 0.78, 0.82];
  local lids = ['BlinkNear', 'BlinkFar'];
  anim.player(8, [
    anim.show(lids, [[0, false]] + std.flatMap(function(at) [[at, true], [at + 0.018, false]], blinks)),
    [
      anim.sprites(lid, std.flatMap(function(at) [
        [at, face.sprite('lid_half')],
        [at + 0.004, face.sprite('lid_down')],
        [at + 0.013, face.sprite('lid_half')],
      ], blinks))
      for lid in lids
    ],
  ]);

local features(face) = { [place]: { components: face.renderer(facePictures[place]) } for place in std.objectFields(facePictures) } + {
  Face: { components: blinking(face) },
  LidFar: { scale: farLid },
  ShutFar+: { scale: farLid },
  BlinkFar+: { scale: farLid },
};

local onFeet = { turn: { ArmNear: -20, HandNear: 14, ArmFar: 24, HandFar: -4 }, shift: {} };
local onSeat = {
  turn: { LegNear: 78, LegFar: 82, FootNear: -8, FootFar: -8, ArmNear: 8, HandNear: 55, ArmFar: 30, HandFar: 25 },
  shift: { LegNear: [0.34, -0.02], LegFar: [0.14, 0.02] },
};
local atWheel = onSeat { turn+: { ArmNear: 62, HandNear: 26, ArmFar: 58, HandFar: 34 }, shift+: { ArmNear: [0.16, 0] } };

local states(stance, moves) = { [name]: acting.state(stance, moves[name]) for name in std.objectFields(moves) };

{
  local hero = self,

  // ---- States, by the name of the move. Add transitions with +. ----
  standing:: states(onFeet, reactions + footwork),
  sitting:: states(onSeat, reactions),
  driving:: states(atWheel, reactions),
  // The same for moves of a game's own: { NAME: MOVE }, as common/hero/acting.libsonnet describes them.
  custom(moves):: { standing: states(onFeet, moves), sitting: states(onSeat, moves), driving: states(atWheel, moves) },
  // Add this to a state to drop its calls of HeroSound, before adding events of your own.
  silent:: { clip+: { events: [] } },

  // ---- Places, from the hero's origin ----
  seat:: [0, 0.4],  // the underside, when sitting or driving
  wheel:: [0.65, 0.98],  // between the paws, when driving
  mouth:: rig.place('Mouth'),
  head:: { centre: rig.place('Skull'), radius: 0.95 },

  // A list of Eye records. The radius is in world units, so it depends on the scale that the hero is shown at.
  eyes(scale=1):: [{ eyeParent: 'Gaze' + side, eye: 'Pupil' + side, radiusOfMovement: 0.05 * scale } for side in sides],

  // `costume` is 'plain', or the kit.sheet of an island's costume. `animator` is a component; without one the hero stands and idles.
  // `parts` holds further overrides of the rig, as for kit.sheet(...).rig. `voiced` adds HeroSound.
  object(costume='plain', animator=null, components=[], children=[], position=null, scale=null, order=0, sortingLayer=null, name='Hero', parts={}, voiced=true)::
    local own = !std.isString(costume) && costume.address != costumes.plain.address;
    local body = if own then besideCostume(rigLayout, costume) else rig;
    local dressed = features(if own then besideCostume(faceLayout, costume) else face) + clothes(if own then costume else costumes[costume]);
    local merged(own, more) = own + more + { components: [std.get(own, 'components'), std.get(more, 'components')] };
    kit.object(
      name,
      [
        { type: 'SortingGroup', sortingOrder: order, sortingLayer: sortingLayer },
        if std.isObject(animator) then animator else anim.animator({ Idle: hero.standing.idle }),
        if voiced then { type: 'HeroSound' } + voice,
        components,
      ],
      [
        body.rig('Rig', dressed + { [id]: merged(std.get(dressed, id, {}), parts[id]) for id in std.objectFields(parts) }),
        kit.object('MouthPosition', position=hero.mouth),
        kit.object('FocusPoint', position=rig.place('Nose')),
        children,
      ],
      position,
      scale=scale,
    ),
}
