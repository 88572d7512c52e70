// The pilot: the hero in his seat in the plane, in the planes' garage beside the paints, and on the runway at the end.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local scale = 1;  // in the seat; the plane's record and the pilot both keep it
local seated = hero.sitting, steering = hero.driving, standing = hero.standing;
local back = anim.next('Idle');
local until(condition, state='Idle') = anim.to(state, condition, fade=0.25);

// His own words for what happens to the plane, in place of the pose's: CustomHeroSound holds them by reaction.
local says(time, reaction) = hero.silent + anim.event(time, 'PlayRandomAnimation', reaction);
local words = {
  type: 'Kivo.Planes.Heroes.CustomHeroSound',
  clash: sound.clips(['common/voice/oof', 'common/voice/ouch', 'common/voice/oops']),
  stun: sound.clips(['common/voice/dizzy', 'common/voice/brr', 'common/voice/whoa']),
  turnPlane: sound.clips(['common/voice/huh', 'common/voice/oh']),
  turnPlane2: sound.clips(['common/voice/whoa', 'common/voice/wow', 'common/voice/ooh']),
};

// The ways into each pose while he flies, the most urgent first.
local moods =
  anim.to('Down', 'IsFlyingDown == true', fade=0.2)
  + anim.to('Fast', 'IsFast == true', fade=0.2)
  + anim.to('Hold', 'IsHolding == true', fade=0.2)
  + anim.to('Sad', 'IsSad == true', fade=0.4);

// A choice among variants by an integer, entered from any state.
local variants(trigger, choice, states) = {
  [trigger + i]: states[i] + anim.on([trigger, choice + ' == ' + i], fade=0.1)
  for i in std.range(0, std.length(states) - 1)
};

local flight = {
  Idle: seated.idle + anim.tag('Idle') + moods + anim.to('Coloring', 'IsInColoring == true', fade=0),
  Sad: seated.sad + until('IsSad == false') + anim.to('Fast', 'IsFast == true') + anim.to('Hold', 'IsHolding == true'),
  Fast: seated.leanInWind + until('IsFast == false'),
  Down: seated.whee + until('IsFlyingDown == false'),
  Hold: steering.brace + until('IsHolding == false') + anim.to('Down', 'IsFlyingDown == true') + anim.to('Fast', 'IsFast == true'),
  Tap: seated.giggle + anim.on('Tap') + back,
  LaughShort: seated.laugh + back,
  JellyIn: seated.surprised + anim.on('JellyInTrigger') + back,  // swallowed by the jelly monster
  PepperReact: seated.surprised + anim.on('pepperTrigger') + back,  // the chilli was hot  // played by name, when a bubble that carried the plane pops
  Speed: seated.whee + anim.on('Speed') + anim.next('Fast', 'IsFast == true') + back,
  Stun: seated.dizzy + says(0.1, 'Stun') + anim.on('Stunning') + back,
  Hello: seated.wave + anim.on('HelloColoring') + anim.next('ColoringIdle', 'IsInColoring == true') + back,
  OpenMouth: seated.mouthOpen + anim.on('OpenMouth') + anim.to('Chew', 'Eat') + anim.to('Refuse', 'No')
             + anim.to('Idle', 'CloseMouth', fade=0.2) + anim.to('Idle', 'IsEating == false', fade=0.3),
  Chew: seated.chew + anim.on('Eat') + back,
  Refuse: seated.refuse + anim.on('No') + back,
} + variants('Laugh', 'LaughID', [seated.laugh, seated.giggle, seated.cheer])
+ variants('Clash', 'ClashAnimChoice', [seated.bump + anim.tag('Clash') + says(0.05, 'Clash'), seated.dizzy + anim.tag('Clash') + says(0.05, 'Clash')])
+ variants('Turn', 'PlaneTurnAnimChoice', [seated.lookBack + says(0.1, 'TurnPlane'), seated.surprised + says(0.1, 'TurnPlane2')])
+ variants('Flip', 'PlaneTurnAnimChoice', [seated.whee, seated.surprised, seated.laugh, seated.cheer]);

// From the landed plane to the photo. The landing moves him; his moves only leap and land.
local finish = {
  JumpOut: standing.leap + anim.on('Jump', fade=0.1) + anim.next('Landed'),
  Landed: standing.land + anim.next('Photo'),
  Photo: standing.photoPose + anim.event(0.3, 'PlayRandomCheerful'),
} + variants('Happy', 'HappyID', [standing.jumpForJoy + anim.next('Photo'), standing.cheer + anim.next('Photo')]);

// In the garage, where he watches the stickers and has his say.
local sticker = anim.to('Follow_Enter', 'IsFollowingColoring == true');
local verdict =
  anim.to('DontLike', 'DontLikeColoring')
  + std.foldl(function(all, i) all + anim.to('Like' + i, ['LikeColoring', 'Random == ' + i]), [0, 1, 2, 3], {})
  + anim.to('ColoringIdle', 'IsFollowingColoring == false', fade=0.3);
local rest = sticker + anim.next('ColoringIdle');
local garage = {
  Coloring: seated.wave + rest,
  ColoringIdle: seated.idle + sticker + anim.to('ColoringLook', [], at=2),
  ColoringLook: seated.lookAround + rest,
  Follow_Enter: seated.surprised + hero.silent + anim.event(0.02, 'ColoringPlayRandomFollowing') + anim.speed(2) + verdict + anim.next('Follow_Inside'),
  Follow_Inside: seated.watch + verdict,
  Like0: seated.clap + rest,
  Like1: seated.love + rest,
  Like2: seated.giggle + rest,
  Like3: seated.smile + rest,
  DontLike: seated.huff + rest,
  Sneeze: seated.sneeze + rest,
  Cough: seated.cough + rest,
};

local star(i) =
  local angle = 150 - 30 * i;
  kit.object('Star' + i, [{ type: 'Kivo.Planes.FinishStars', star: 'Picture', particle: 'Burst', _scaleTime: 0.35 }],
             [
               kit.object('Picture', kit.renderer('common/ui#star', 30), scale=0),
               particles.twinkle('Burst', { sortingOrder: 29 }),
             ],
             position=kit.add([0.2, 2.1], kit.polar(angle, 2.3)), scale=0.55 + 0.12 * (2 - std.abs(i - 2)) / 2);

{
  controllerAddress: 'planes/fleet/pilot',
  controller: anim.controller(flight + finish + garage, parameters={
    Random: 'int',
    IsWalking: false,
    StayFront: false,
    IsInColoring: false,
    IsEating: false,
    GetSticker: 'trigger',
  }),

  scale:: scale,
  touch:: { centre: kit.mul(hero.head.centre, scale), radius: 1.3 * scale },
  address(costume):: 'planes/fleet/pilot_' + costume,

  object(costume):: hero.object(
    costume,
    anim.use($.controllerAddress),
    order=-5,
    components=[
      physics.circle(hero.head.radius, hero.head.centre, trigger=true),  // for the taps in the garage
      {
        type: 'Kivo.Planes.Controllers.HeroPlanes',
        heroFocusPoint: 'FocusPoint',
        heroFaceCollider: 'Face',
        _heroScale: scale,
        _clashAnimationCount: 2,
        _sortingOrder: -5,
        _stickerPoint: 'StickerPoint',
      },
      { type: 'Kivo.Planes.Controllers.HeroPlanesStalkingEyes', eyes: hero.eyes(scale), enabled: false },
      { type: 'HeroHeadAnimation', enabled: false },
      { type: 'Kivo.Planes.Controllers.HeroPlanesParticle', _eatParticle: 'Crumbs', _dirtParticle: 'Dirt' },
      words,
    ],
    children=[
      // Behind the plane's own colliders, which a finger must find first.
      kit.object('Face', physics.circle(0.8, hero.head.centre, trigger=true), position=[0, 0, 0.2], tag='RaccoonFace'),
      kit.object('EatTrigger', [
        physics.box([1.3, 1.3], trigger=true),
        { type: 'Kivo.Planes.Controllers.HeroPlanesEat', _hero: '..', _mouthPosition: 'MouthPosition' },
      ], position=kit.add(hero.mouth, [0.3, 0.2]) + [0.2]),
      kit.extend(particles.crumbs('Crumbs', { startColor: '#ffc98a' }) { position: hero.mouth }, sound.sound('munch')),
      particles.crumbs('Dirt', { startColor: '#8a6f5c' }) { position: hero.head.centre },
      kit.times(5, star),
      kit.object('StickerPoint', position=[1.6, 3.2]),
      kit.object('Sticker', [
        physics.circle(1.4, trigger=true),
        anim.animator({
          Idle: anim.loop(1.6, [anim.pulse('Glow', 0.08), anim.spin('Rays', 0.25)]),
          Got: anim.once(0.4, anim.vanish('Glow')) + anim.on('GetSticker', fade=0),
        }) { enabled: false },
        { type: 'TapGesture', onTap: kit.bind('.', 'OnStickerTap'), enabled: false },
        { type: 'Kivo.Planes.Controllers.FinishSticker', _paintingIsland: 'Painting', _star: 'Glow', _lightParticles: 'Light' },
      ], [
        kit.object('Glow', [], [
          kit.object('Rays', kit.renderer('common/ui#rays', 20, color='#fff1a8c0'), scale=0.9),
          kit.object('Shine', kit.renderer('common/ui#glow', 21, color='#ffe680')),
        ], active=false),
        particles.sparkle('Light', { radius: 1.2, sortingOrder: 32 }) { active: false },
        kit.object('Painting', [
          anim.animator({
            Idle: anim.loop(1.2, anim.sway('Icon', 6)),
            Got: anim.once(0.5, anim.squash('Icon', 0.3)) + anim.on('GetSticker', fade=0) + anim.next('Away'),
            // Gone with the sticker before the photo is taken, which would show it as a button in the picture.
            Away: anim.once(0.35, anim.vanish('Icon')),
          }) { enabled: false },
        ], kit.object('Icon', kit.renderer('common/ui#button_orange', 33), kit.object('Brush', kit.renderer('common/ui#icon_brush', 34))),
           position=[2.8, 2.2], active=false),  // inside a 4:3 screen at the finish's zoom
      ], position=[1.6, 3.2]),
    ],
  ) + { layer: 'Plane' },  // out of the sky's way: only the face and the mouth meet things
}
