// The hero ashore at the mushroom brew, in the boat's costume: it stirs the cauldron ("Stir", faster while
// "isStrongStir"), leans in to look at a carried thing ("isStalk"), opens its mouth for food ("isOpenMouth") and
// shakes its head at the rest ("No"), gasps at a good gift ("isWowFollow") and cheers when it is taken ("HappyID"),
// and is sorry about a spoilt one ("Sad"). Its mouth is its own, never the ride's.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';

local space = 'Boats.MiniGame.WunchPunchMiniGame.';
local scale = 0.72;
local moves = hero.standing;
local own = hero.custom({
  stir: { seconds: 1.6, loop: true, turn: { ArmNear: 78, HandNear: 30, ArmFar: 66, HandFar: 24, Body: 7 }, look: [0.7, -0.6], mouth: 'smile', brows: 'raised',
          tracks: [anim.sway('ArmNear', 16, 2), anim.sway('ArmFar', 12, 2, 0.1), anim.sway('Body', 3, 2)] },
  strongStir: { seconds: 0.8, loop: true, turn: { ArmNear: 84, HandNear: 36, ArmFar: 72, HandFar: 28, Body: 10 }, look: [0.7, -0.7], mouth: 'wide', eyes: 'keen', brows: 'keen',
                tracks: [anim.sway('ArmNear', 24, 2), anim.sway('ArmFar', 18, 2, 0.1), anim.sway('Body', 5, 2), anim.bob('Body', 0.04, 2)] },
  lookIn: { seconds: 2, loop: true, turn: { Body: 8, Head: 6 }, look: [0.6, -0.3], mouth: 'oh', brows: 'raised', ears: -10 },
  sideMouth: { seconds: 1.2, loop: true, turn: { ArmNear: 70, HandNear: 30, ArmFar: 60, Body: 6, Head: -6 }, look: [-0.6, 0.2], mouth: 'wide', brows: 'raised' },
  wow: { seconds: 1.6, loop: true, turn: { ArmNear: -60, HandNear: -20, ArmFar: -50, Head: -8 }, look: [0.2, 0.9], mouth: 'oh', eyes: 'open', brows: 'raised', ears: -14 },
}).standing;

local back(fade=0.2) = anim.next('Idle_OnInactive', fade=fade);
local reacts = anim.to('Tapped', 'Tap') + anim.to('Hello', 'Hellow') + anim.to('BoilerTapped', 'BoilerTap') + anim.to('Sad', 'Sad');
local looks = anim.to('Mushrooms_Follow_Inside', 'isStalk == true', fade=0.2) + anim.to('Mouth_Open', 'isOpenMouth == true', fade=0.15) + anim.to('Wow', 'isWowFollow == true', fade=0.2);

local states = {
  Idle_OnInactive: moves.idle + looks + reacts + anim.to('Stirring_Inside', 'Stir', fade=0.2) + anim.to('Front_NO', 'No'),
  Stirring_Inside: own.stir + anim.to('Strong_Stirring', 'isStrongStir == true', fade=0.2) + anim.to('Open_Mouth_Side', 'isOpenMouth == true', fade=0.15)
                   + anim.to('Side_NO', 'No') + anim.to('Mushrooms_Follow_Inside', 'isStalk == true', fade=0.2) + anim.to('Wow', 'isWowFollow == true', fade=0.2)
                   + reacts + anim.to('Idle_OnInactive', [], at=2, fade=0.3),
  Strong_Stirring: own.strongStir + anim.event(0.05, 'PlayRandomCheerful') + anim.to('Stirring_Inside', 'isStrongStir == false', fade=0.2)
                   + anim.to('Wow', 'isWowFollow == true', fade=0.2) + anim.to('Sad', 'Sad'),
  Mushrooms_Follow_Inside: own.lookIn + anim.to('Mouth_Open', 'isOpenMouth == true', fade=0.15) + anim.to('Idle_OnInactive', 'isStalk == false', fade=0.25),
  Mouth_Open: moves.mouthOpen + anim.to('Chewing', 'Eat', fade=0.05) + anim.to('Idle_OnInactive', 'isOpenMouth == false', fade=0.2),
  Open_Mouth_Side: own.sideMouth + anim.to('Chewing', 'Eat', fade=0.05) + anim.to('Stirring_Inside', 'isOpenMouth == false', fade=0.2),
  Chewing: moves.chew + anim.event(0.1, 'Play', part='Crumbs') + back(),
  Front_NO: moves.refuse + back(),
  Side_NO: moves.refuse + anim.next('Stirring_Inside', fade=0.2),
  Wow: own.wow + anim.event(0.05, 'Play', part='Sparkles') + anim.to('Cheering', ['isWowFollow == false', 'HappyID == 0'], fade=0.1)
       + anim.to('Clapping', ['isWowFollow == false', 'HappyID == 1'], fade=0.1) + anim.to('Sad', 'Sad'),
  Cheering: moves.cheer + anim.event(0.1, 'Play', part='Hearts') + back(),
  Clapping: moves.clap + anim.event(0.1, 'Play', part='Hearts') + back(),
  Sad: moves.sad + anim.to('Idle_OnInactive', [], at=1.6, fade=0.3),
  Tapped: moves.giggle + anim.to('Laughing', 'GladID == 1') + back(),
  Laughing: moves.laugh + back(),
  Hello: moves.wave + back(),
  BoilerTapped: moves.point + back(),
};

{
  controllerAddress: 'boats/games/brewer',
  controller: anim.controller(states, start='Idle_OnInactive', parameters={
    Stir: 'trigger', Tap: 'trigger', Sad: 'trigger', Hellow: 'trigger', BoilerTap: 'trigger', Eat: 'trigger', No: 'trigger',
    isStrongStir: false, isWowFollow: false, isStalk: false, isOpenMouth: false, HappyID: 'int', GladID: 'int',
  }),
  address(costume):: 'boats/games/brewer_' + costume,
  // The hero in the costume of `home`, an island's manifest, for the route of an island whose game it plays.
  template(home):: kit.template($.object(home.costume.sheet), $.address(home.costume.name)),

  object(costume):: hero.object(
    costume,
    anim.use($.controllerAddress),
    order=-30,
    name='Brewer',
    scale=[scale, scale, 1],
    components=[
      { type: space + 'HeroAnimationsWunchPunch', _animator: '.' },
      { type: space + 'HeroStalkingEyesWunchPunch', eyes: hero.eyes(scale), eyeSpeed: 5, _heroAnimations: '.' },
    ],
    children=[
      kit.object('EatTrigger', layer='CargoZone', position=kit.add(hero.mouth, [0, 0.2]), components=[
        physics.box([1.3, 1.3], trigger=true),
        { type: space + 'HeroEatWunchPunch', mouthPosition: '../MouthPosition', _heroTransform: '..', _heroWunchAnimations: '..', _sideMouthPosition: '../SideMouth' },
      ]),
      kit.object('SideMouth', position=kit.add(hero.mouth, [0.15, -0.05])),
      particles.crumbs('Crumbs', { startColor: '#ffc98a', sortingOrder: -29 }) { position: hero.mouth },
      particles.hearts('Hearts', { sortingOrder: -29 }) { position: [0, 3] },
      particles.twinkle('Sparkles', { sortingOrder: -29 }) { position: [0.3, 3] },
    ],
  ),
}
