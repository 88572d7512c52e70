// The islands of the heroes' bay, between the wizard's cliffs and the cliffs at the finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local trampoline = import 'boats/games/trampoline.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

// It stands alone: the places beside it stay empty.
local wizard = kit.extend(route.island(
  'IslandWizard',
  kit.sheet(import 'wizard.sheet'),
  voice=sound.animal('cat'),
  goods={
    Bench: route.shelf(['lollipop', 'cupcake']),
    Shelf: route.shelf(['key', 'bottle']),
    Ledge: route.slot('crown'),
  },
  toys={
    Tower: { sound: 'magic', tapped: anim.once(0.8, anim.squash('.', 0.05)), burst: particles.stars('Spell') { position: [-4, 9] } },
    Pot: { sound: 'bubbles', idle: anim.loop(1.8, anim.pulse('.', 0.04)), tapped: anim.once(0.7, anim.squash('.', 0.15)), burst: particles.bubbles('Brew', particles.burst(10)) { position: [0, 1.4] } },
    Book: { sound: 'flap', idle: anim.loop(2.8, anim.bob('.', 0.12)), tapped: anim.once(0.9, [anim.hop('.', 0.6), anim.wiggle('.', 10)]), burst: particles.twinkle('Glow') },
  },
  foot=['#b894f0', '#9572bd'],
), { type: 'BigIsland', isBigIsland: true });

// The heroes train on a big trampoline: the hero bounces, a tap above adds a bounce, a finger pulls him down and lets go.
local training = route.island(
  'IslandTraining',
  kit.sheet(import 'training.sheet'),
  voice=sound.animal('dog'),
  goods={
    Low: route.shelf(['ball', 'apple']),
    Top: route.shelf(['crown', 'coin']),
    Mid: route.shelf(['drum', 'strawberry']),
  },
  toys={ Bell: swaying('bell_big', 8) },
  children=trampoline.game(at=[-1, 2.55], halfWidth=2.2, homes=[import '../island.libsonnet']),
  heroes=trampoline.heroes([import '../island.libsonnet']),
  onOpened=trampoline.onOpened,
  onClose=trampoline.onClose,
);

local balloon = route.island(
  'IslandBalloon',
  kit.sheet(import 'balloon.sheet'),
  voice=sound.animal('sheep'),
  goods={
    Basket: route.shelf(['cupcake', 'lollipop']),
    Crate: route.shelf(['spyglass', 'starfish']),
  },
  toys={
    Balloon: { sound: 'whoosh_up', idle: anim.loop(3, anim.bob('.', 0.12)), tapped: anim.once(1, [anim.move('.', y=[[0, 0], [0.4, 0.6], [1, 0]]), anim.wiggle('.', 4)]) },
    Kite: { sound: 'flap', idle: anim.loop(2.4, anim.sway('.', 8)), tapped: anim.once(0.9, anim.wiggle('.', 24)), burst: particles.stars('Twirl') { position: [0, 1.4] } },
  },
);

// A dance of two jellies on a stage of coloured tiles, with two small winged monsters and a winged candle fluttering
// round them: an eight-second dance of their own, each step with its sound. A tap on the little jelly makes it wave
// hello, one on the stage makes it thump, and the little one waves hello as the island opens.
local jelly =
  local art = kit.sheet(import 'jelly.sheet');
  local voice(name, clips=[], clip=null) = kit.object(name, [sound.source(null, volume=0.8, range=40), sound.sound(clip, clips, source='.')]);
  local flutter(part) = anim.repeat(8, anim.scale(part, y=anim.wave(-0.3, 1)));
  local clicked(id, trigger) = [
    physics.boxAround(art.bounds(id), trigger=true),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..:Animator', 'SetTrigger', trigger) },
  ];
  route.island(
    'IslandJellyDance',
    art,
    voice=sound.animal('frog'),
    goods={
      Table: route.shelf(['cupcake', 'lollipop']),
      Stool: route.shelf(['drum', 'ball']),
    },
    parts={
      Island: {
        components: [
          anim.animator({
            Idle: anim.loop(8, [
              anim.pulse('Platform', 0.03, 4),
              anim.during(0.05, 0.2, anim.hop('Islander', 0.5)),
              anim.during(0.55, 0.7, anim.hop('Islander', 0.5)),
              anim.during(0.3, 0.45, anim.hop('JellySmall', 0.6)),
              anim.during(0.8, 0.95, anim.hop('JellySmall', 0.6)),
              anim.bob('MonsterOrange', 0.3, 2), flutter('OrangeWings'),
              anim.bob('MonsterPurple', 0.25, 2, 0.5), flutter('PurpleWings'),
              anim.move('Candle', x=anim.wave(0.8), y=anim.wave(0.3)), flutter('CandleWings'),
            ]) + anim.event(0.05, 'PlayBigJellyIdle') + anim.event(0.55, 'PlayBigJellyHands') + anim.event(0.3, 'PlaySmallJellyIdle')
                  + anim.event(0, 'PlayRandomPlatformSound') + anim.event(0.5, 'PlayRandomPlatformSound')
                  + anim.event(0.15, 'PlayOrangeMonstrWings') + anim.event(0.65, 'PlayPurpleMonstrWings') + anim.event(0.4, 'PlayFlyingCandleWings'),
          }, layers=[anim.layer('Taps', {
            Rest: anim.state(),
            Hello: anim.once(1, [anim.wiggle('JellySmall', 10), anim.squash('JellySmall', 0.12)]) + anim.on('Hello', fade=0.05)
                   + anim.event(0, 'PlaySmallJellyHello') + anim.next('Rest'),
            Thump: anim.once(0.6, anim.squash('Platform', 0.1)) + anim.on('Thump', fade=0.05) + anim.event(0, 'PlayRandomPlatformSound') + anim.next('Rest'),
          }, start='Rest')]),
          {
            type: 'Game.Games.Boats.JellyDanceAudio',
            _jellyBig: 'BigVoice',
            _jellySmall: 'SmallVoice',
            _orangeMonster: 'OrangeWingsVoice',
            _purpleMonster: 'PurpleWingsVoice',
            _flyingCandle: 'CandleVoice',
            _platform: 'StageVoice',
          },
        ],
        children: [
          voice('BigVoice', ['pops', 'jelly']),
          voice('SmallVoice', [sound.voice('hello_3'), 'boing_2']),
          voice('OrangeWingsVoice', clip='fly_by'),
          voice('PurpleWingsVoice', clip='slide_up'),
          voice('CandleVoice', clip='chime'),
          voice('StageVoice', ['drum', 'boing', 'note', 'bounce']),
        ],
      },
      JellySmall: { components: clicked('JellySmall', 'Hello') },
      Platform: { components: clicked('Platform', 'Thump') },
    },
    foot=['#c9a6f4', '#9572bd'],
    onOpen=kit.bind('Scenery:Animator', 'SetTrigger', 'Hello'),
  ) { window:: [600, 760] };

route.route(cargo.islandList('superhero'), (import '../island.libsonnet').port, [wizard, balloon, training, jelly])
