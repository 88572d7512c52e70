// The driver in the costume of each island of the cars, and the animator that they share. The car's code speaks to it through
// Roadvale.HeroAnimation by the names of these states and parameters.
local car = import 'lib/car.libsonnet';
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local islands = import 'gathered/islands.libsonnet';

local controllerAddress = 'cars/driver/moves';
local moves = hero.driving, standing = hero.standing;
local back = anim.next('Idle');
local until(condition, state='Idle') = anim.to(state, condition, fade=0.25);

// What the road may ask of a calm driver.
local riding =
  anim.to('HighSpeed', 'HighSpeed == true', fade=0.3)
  + anim.to('Speed0', ['Speed == true', 'SpeedId == 0'], fade=0.3) + anim.to('Speed1', 'Speed == true', fade=0.3)
  + anim.to('LookBack', 'SpeedRear == true', fade=0.3);

local states = {
  Idle: moves.idle + anim.tag('Idle') + riding,
  Hello: moves.wave + back,

  Speed0: moves.leanInWind + until('HighSpeed == true', 'HighSpeed') + until('Speed == false'),
  Speed1: moves.brace + until('HighSpeed == true', 'HighSpeed') + until('Speed == false'),
  HighSpeed: moves.whee + until('HighSpeed == false'),
  LookBack: moves.lookBack + until('SpeedRear == false'),

  StopEnter: moves.brake + anim.next('StopInside'),
  StopInside: moves.brace + until('StopExit == true'),
  Stun: moves.dizzy + back,
  Cake: moves.creamed + back,
  BreathShort: moves.holdBreath + back,
  Scary1: moves.scared + back,
  Scary2: moves.flail + back,
  BadRoad: moves.bumpy + back,
  Whistles: moves.whistle + back,
  Yawns: moves.yawn + back,

  // Out of the car at the finish, then one of four poses for the photo.
  JumpOut: standing.leap
           + anim.next('Final1', 'Final == 1') + anim.next('Final2', 'Final == 2') + anim.next('Final3', 'Final == 3')
           + anim.next('Final0'),
  Final0: standing.photoPose,
  Final1: standing.jumpForJoy,
  Final2: standing.dance,
  Final3: standing.cheer + anim.next('Final0'),

  // In the garage.
  Cough: moves.cough + back,
  Sneeze: moves.sneeze + back,
  Wow: moves.surprised + back,
  Smile: moves.smile + back,
};

local controller = anim.controller(states, parameters={
  Speed: false, SpeedId: 'int', SpeedRear: false, StopExit: true, HighSpeed: false, Final: 'int',
});

local driver(costume) = hero.object(costume, anim.use(controllerAddress), order=-5, components=[
  { type: 'Roadvale.HeroAnimation' },
], children=[
  kit.object('HeadTouch', [physics.circle(hero.head.radius, hero.head.centre, trigger=true), { type: 'HeroHeadAnimation' }]),
]);

[anim.document(controller) { address: controllerAddress }]
+ [
  kit.template(driver(island.costume.sheet), car.driver(island.costume.name))
  for island in std.objectValues(islands)
  if island.game == 'cars'
]
