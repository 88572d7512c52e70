// The hero in the boat and in the boats' garage.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local scale = 0.85;
local moves = hero.driving;
local back = anim.next('Idle');
local until(condition, state='Idle') = anim.to(state, condition, fade=0.25);
local say(action, time=0.02) = anim.event(time, action);

// What may break into any calm state, the most urgent first.
local alert =
  anim.to('Fear', ['isFearing == true', 'random == 0']) + anim.to('Flail', 'isFearing == true')
  + anim.to('OpenMouth', 'isOpenMouth == true')
  + anim.to('Cheer', ['funTrigger', 'random == 0']) + anim.to('Laugh', 'funTrigger');

local ride = {
  Idle: moves.idle + anim.to('Coloring', 'IsInColoring == true') + alert
        + anim.to('UnderWater', 'isUnderWater == true')
        + anim.to('Waving', 'isFinish == true')
        + anim.to('WhaleFun', 'isWhaleFun == true', fade=0.25)
        + anim.to('Fast', 'isFastest == true', fade=0.3)
        + anim.to('Backwards', 'isMovedBack == true', fade=0.3)
        + anim.to('BoringEnter', 'isBored == true'),
  Hellow: moves.wave + back,
  Cheer: moves.cheer + anim.to('OpenMouth', 'isOpenMouth == true') + back,
  Laugh: moves.laugh + anim.to('OpenMouth', 'isOpenMouth == true') + back,
  LookToTheSide: moves.lookAround + alert + back,

  Fast: moves.leanInWind + alert + until('isWhaleFun == true', 'WhaleFun') + until('isFastest == false'),
  Backwards: moves.lookBack + alert + until('isMovedBack == false'),
  WhaleFun: moves.surprised + alert + anim.next('Thrilled'),
  Thrilled: moves.whee + alert + until('isWhaleFun == false'),

  BoringEnter: moves.lookAround + hero.silent + say('PlayRandomBoring') + alert + until('isBored == false')
               + anim.next('Whistling', 'random == 0') + anim.next('Yawning'),
  Whistling: moves.whistle + alert + until('isBored == false') + anim.next('Bored'),
  Yawning: moves.yawn + alert + until('isBored == false') + anim.next('Dozing'),
  Bored: moves.bored + alert + until('isBored == false') + until('random == 1', 'Yawning'),
  Dozing: moves.sleep + alert + until('isBored == false') + until('random == 0', 'Whistling'),

  SevereFright: moves.surprised + hero.silent + say('PlayRandomFear') + anim.next('Fear'),
  Fear: moves.scared + until('isFearing == false', 'Relieved'),
  Flail: moves.flail + until('isFearing == false', 'Relieved'),
  Relieved: moves.phew + alert + back,

  UnderWaterStart: moves.holdBreath + say('PlayRandomUnderwater') + until('isUnderWater == false', 'Spattering') + anim.next('UnderWater'),
  UnderWater: moves.holdBreath + until('isUnderWater == false', 'Spattering'),
  Spattering: moves.shakeDry + anim.event(0, 'SetAnimationBoolFalse', 'isSpattering') + back,

  OpenMouth: moves.mouthOpen + say('PlayRandomOpenMouth') + anim.next('MouthWide') + until('isOpenMouth == false'),
  MouthWide: moves.mouthOpen + until('isOpenMouth == false'),
  Eat: moves.chew + anim.event(0.1, 'Play', part='Crumbs') + anim.event(0.1, 'PlaySound', part='Crumbs')
       + anim.event(0.8, 'Play', part='Hearts') + back,
  Eats: moves.lick + back,
  Fun: moves.cheer + back,
  Fun2: moves.laugh + back,
  No: moves.refuse + back,
  Cake: moves.creamed + anim.on('cakeTrigger') + back,

  Waving: moves.wave + anim.next('Smiling'),
  Smiling: moves.photoPose + until('isFinish == false'),
  Jump: hero.standing.leap + anim.next('Happiness', 'isFinish == true') + anim.next('Hellow'),
  Happiness: hero.standing.cheer + anim.next('Photo'),
  Photo: hero.standing.photoPose,
  Run: hero.standing.run,
};

local sticker = anim.to('Follow_Enter', 'IsFollowingColoring == true');
local verdict =
  anim.to('DontLike', 'DontLikeColoring')
  + std.foldl(function(all, i) all + anim.to('Like' + i, ['LikeColoring', 'random == ' + i]), [0, 1, 2, 3], {})
  + anim.to('ColoringIdle', 'IsFollowingColoring == false', fade=0.3);
local rest = sticker + anim.next('ColoringIdle');

local garage = {
  Coloring: moves.wave + rest,
  ColoringIdle: moves.idle + sticker + anim.to('ColoringLook', [], at=2),
  ColoringLook: moves.lookAround + rest,
  Follow_Enter: moves.surprised + hero.silent + say('ColoringPlayRandomFollowing') + anim.speed(2) + verdict + anim.next('Follow_Inside'),
  Follow_Inside: moves.watch + verdict,
  Like0: moves.clap + rest,
  Like1: moves.love + rest,
  Like2: moves.giggle + rest,
  Like3: moves.smile + rest,
  DontLike: moves.huff + rest,
  Sneeze: moves.sneeze + rest,
  Cough: moves.cough + rest,
};

{
  controllerAddress: 'boats/cargo/rider',
  controller: anim.controller(ride + garage, parameters={ isSpattering: false, random: 'int' }),

  object(costume):: hero.object(
    costume,
    anim.use($.controllerAddress),
    scale=scale,
    parts={ Rig: { order: -10 } },  // behind the food that it catches
    components=[
      {
        type: 'Game.Games.Boats.Hero',
        _waterLevel: -3.4,
        heroTail: 'Trail',
        _headRadius: hero.head.radius,
        _headOffset: hero.head.centre,
        jumpToBoat: 'Jump',
        no: 'No',
        run: 'Run',
        severeFright: 'SevereFright',
        underWaterStart: 'UnderWaterStart',
        happinessStart: 'Happiness',
        eat: 'Eat',
        LookToTheSide: 'LookToTheSide',
      },
      { type: 'HeroStalkingEyes', eyes: hero.eyes(scale) },
    ],
    children=[
      kit.object('EatTrigger', layer='CargoZone', position=kit.add(hero.mouth, [0, 0.25]), components=[
        physics.box([1.1, 1.1], trigger=true),
        { type: 'Game.Games.Boats.HeroEat', mouthPosition: 'MouthPosition' },
      ]),
      kit.extend(particles.crumbs('Crumbs', { startColor: '#ffc98a' }) { position: hero.mouth },
                 sound.sound('munch')),
      particles.hearts('Hearts') { position: [0, 2.8] },
      particles.sparkle('Trail', { radius: 0.5, rateOverDistance: 4, sortingOrder: -11 }) { position: [0, 1], active: false },
    ],
  ),
}
