// Every upgrade as a template, at its platform's address. Each is carried by its pivot, which must touch the car, and
// comes alive on the road through the behaviours that it carries.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local kinds = import 'upgrade_kinds.libsonnet';
local art = kit.sheet(import 'upgrades.sheet');

local upgrades = 'Roadvale._Upgrades.';
local cardRoom = 190;  // canvas units of a platform's card that an upgrade may fill
local least = 0.75 * cardRoom;  // canvas units that take a finger on its card, however small or thin it is there
local above = 5;  // above the car's body and wheels

// The box around a group and all that is shown inside it, from its pivot.
local extent(id, leaving=[]) =
  local origin = art.place(id);
  local boxes(part) =
    local box = art.bounds(part), at = art.place(part);
    [[at[0] - origin[0] + box[0], at[1] - origin[1] + box[1], box[2], box[3]]]
    + std.flatMap(function(child) if art.part(child).hidden || std.member(leaving, child) then [] else boxes(child), art.part(part).children);
  local all = boxes(id);
  local left = std.foldl(std.min, [b[0] for b in all], 1e9), bottom = std.foldl(std.min, [b[1] for b in all], 1e9);
  local right = std.foldl(std.max, [b[0] + b[2] for b in all], -1e9), top = std.foldl(std.max, [b[1] + b[3] for b in all], -1e9);
  [left, bottom, right - left, top - bottom];

// A box [left, bottom, width, height] grown about its middle to at least `side` each way.
local widened(box, side) =
  local width = std.max(box[2], side), height = std.max(box[3], side);
  [box[0] + (box[2] - width) / 2, box[1] + (box[3] - height) / 2, width, height];

// `hidden` are parts that are off until the road, and so left out of its box. `grip` is where a finger takes it, when
// that is less than all of it. `tap` sounds as a tap wobbles it, `clip` as it goes on.
local upgrade(type, key, parts={}, components=[], tag='Upgrade', clip='snap', clips=[], tap='boing', balloon=false, hidden=[], grip=null, order=above) =
  local box = extent(key, hidden), garageSize = cardRoom / std.max(box[2], box[3]);
  local middle = [box[0] + box[2] / 2, box[1] + box[3] / 2];
  kit.template(art.rig(key, parts {
    [key]+: {
      tag: tag,
      components: [
        render.group(order),
        physics.boxAround(widened(if grip == null then box else grip(box), least / garageSize), trigger=true),
        sound.sound(clip, clips),
        {
          type: 'Roadvale._DragableObjects.DragableUpgrade',
          attachPoint: '.',
          garageSize: garageSize,
          isBaloon: balloon,
          yOffset: if balloon then 0 else 0.8,
          tapClip: sound.clip(tap),
        },
      ] + components,
    },
  }, position=[-middle[0] * garageSize, -middle[1] * garageSize]), kinds.address(type, key));

// Flames that the rocket's speed sizes, hidden until the road.
local rockets(type, key, body, flames, turns) = upgrade(type, key, {
  [body]: { components: [
    anim.animator({
      Idle: anim.blend('Value', [
        [0, anim.scale(flames, x=[0.3, 0.4, 0.3], y=[0.6, 0.72, 0.6])],
        [1, anim.scale(flames, x=[1.2, 1.45, 1.2], y=[1, 1.12, 1])],
      ], 0.25),
    }, parameters={ Value: 0 }),
    { type: upgrades + 'Rockets', shouldRotateOnMove: turns },
  ] },
  [flames]: { active: false },
}, [{ type: upgrades + 'UpgradesEnabledAnimation', gameObjects: [flames] }], clip='wrench', tap='boost', hidden=[flames]);

local stringShare = 0.4;  // of a balloon's height, at the bottom: a finger passes through its string to the car's other upgrades
// A balloon is carried by its knot, a little above the finger like every upgrade, so that wherever it is let go on the
// car it is tied there and floats up over it, as on its platform. It is drawn behind the driver and the body, which
// hide the knot.
local balloon(key) = upgrade('Balloons', key, {
  [key + '_float']: { components: [
    physics.body(0.05, { gravityScale: -0.6, angularDrag: 4, linearDrag: 1.5 }),
    physics.hinge([0, 0], '..'),
  ] },
}, [physics.kinematic(), { type: 'Roadvale.UpgradeEnabledPhysics' }], tag='Ballon', clip='inflate', tap='squeak',
   grip=function(box) [box[0], box[1] + stringShare * box[3], box[2], (1 - stringShare) * box[3]], order=-7);

local plume(key, nozzle, system, backwards) = upgrade('Plumes', key, {
  [nozzle]: { children: [system] },
}, [{ type: upgrades + 'ParticlesController', stopWhenNegativeValue: !backwards, _playOnLoops: backwards }], tap='puff');

[
  rockets('Rockets', 'TwinRockets', 'TwinRockets_rocket', 'TwinRockets_flames', true),
  rockets('Rockets', 'StarRocket', 'StarRocket_body', 'StarRocket_flames', false),

  balloon('HeartBalloon'),
  balloon('StarBalloon'),
  balloon('RoundBalloon'),

  // Its blades turn edge on and round again: a propeller seen from the side.
  upgrade('Toys', 'Propeller', {
    Propeller_blades: { components: anim.player(0.3, anim.scale('.', x=anim.linear([1, 0.15, -1, 0.15, 1]))) },
  }, [{ type: 'Roadvale.Cars.AnimatorEnable', animator: 'Propeller_blades' }], clip='ratchet', tap='whoosh_short'),
  upgrade('Toys', 'JackInBox', {}, [
    anim.animator({
      Pop: anim.once(1.6, [
        anim.move('JackInBox_jack', y=[[0, -1.05], [0.12, -1.05], [0.3, 0.15], [0.42, -0.05], [0.55, 0.04], [0.7, 0], [0.86, 0], [1, -1.05]]),
        anim.stretch('JackInBox_jack', [[0, 1], [0.3, 1.15], [0.42, 0.9], [0.55, 1.05], [0.7, 1], [1, 1]]),
        anim.wiggle('JackInBox_jack', 8),
        anim.during(0, 0.3, anim.squash('JackInBox_box', 0.12)),
      ]) + anim.event(0.2, 'PlayAnimationSound', 0),
    }, 'Pop'),
    { type: upgrades + 'UpgradeAnimation', delay: 5 },
    { type: upgrades + 'UpgradesEnabledAnimation' },
  ], clip='snap', clips=['boing']),

  upgrade('Lights', 'Siren', {}, [
    anim.animator({
      Idle: anim.loop(3.2, [
        anim.repeat(4, [
          anim.scale('Siren_red', [1, 1.18, 1, 1, 1]),
          anim.scale('Siren_blue', [1, 1, 1, 1.18, 1]),
          anim.scale('Siren_beams', x=[0.8, 1.15, 0.8, 1.15, 0.8]),
        ]),
      ]) + anim.event(0, 'PlayAnimationSound', 0),
    }),
    { type: upgrades + 'UpgradesEnabledAnimation', anim: '.', _disableAnim: true },
    { type: 'Roadvale.Cars.DeactivatingLight', _lights: 'Siren_beams' },
  ], clip='ding', clips=['siren'], tap='ding'),
  upgrade('Lights', 'Horn', {}, [
    anim.animator({
      Honk: anim.once(0.6, [
        anim.scale('Horn_bulb', x=[1, 0.6, 1.1, 1], y=[1, 1.25, 0.95, 1]),
        anim.during(0.1, 0.8, anim.scale('Horn_trumpet', [1, 1.12, 0.96, 1])),
      ]),
    }, 'Honk'),
    { type: upgrades + 'UpgradeAnimation', delay: 6 },
    { type: upgrades + 'UpgradeSound', delay: 6 },
  ], clip='horn_bulb', clips=['horn_bulb'], tap='horn_bulb'),

  plume('BubbleBlower', 'BubbleBlower_nozzle', particles.bubbles('Bubbles', {
    space: 'World', rateOverTime: 6, direction: 150, spread: 30, startSpeed: [1, 2], sortingOrder: 1,
  }), true),
  plume('Chimney', 'Chimney_top', particles.smoke('Steam', {
    space: 'World', rateOverTime: 4, startSize: [0.5, 0.8], sortingOrder: 1,
  }), false),

  // Opens behind the car as it brakes hard, and folds away once it slows.
  upgrade('Parachutes', 'Parachute', {}, [
    anim.animator({
      Packed: anim.state() + anim.to('Opening', 'isStop == true'),
      Opening: anim.once(0.35, [anim.show('Parachute_canopy'), anim.pop('Parachute_canopy')])
               + anim.event(0, 'PlaySoundClip', 0) + anim.next('Open'),
      Open: anim.loop(1.4, [anim.show('Parachute_canopy'), anim.sway('Parachute_canopy', 3), anim.breathe('Parachute_canopy', 0.06)])
            + anim.to('Folding', 'isStop == false'),
      Folding: anim.once(0.5, [anim.show('Parachute_canopy'), anim.vanish('Parachute_canopy')]) + anim.next('Packed'),
    }, 'Packed', { isStop: false }),
    { type: upgrades + 'Parachute', animator: '.' },
  ], clip='stamp', clips=['whoosh_up']),
]
