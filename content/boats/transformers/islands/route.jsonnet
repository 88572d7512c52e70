// The islands of the dinosaur coast, between the robots' port and its finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local constructor = import 'boats/games/constructor.libsonnet';
local brew = import 'boats/games/brew/brew.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

local nest = route.island(
  'IslandNest',
  kit.sheet(import 'nest.sheet'),
  voice=sound.animal('elephant'),
  goods={
    Stump: route.shelf(['coconut', 'pineapple']),
    Pool: route.shelf(['watermelon', 'banana']),
    Nest: route.slot('gem'),
  },
  toys={
    Ferns: swaying('rustle', 4) { burst: particles.leaves('Leaves') { position: [0, 2] } },
    Eggs: { sound: 'squeak', idle: anim.loop(2.2, anim.sway('.', 2)), tapped: anim.once(0.8, [anim.wiggle('.', 10), anim.hop('.', 0.3)]) },
    Mud: { sound: 'mud', idle: anim.loop(1.6, anim.pulse('.', 0.1)), tapped: anim.once(0.6, anim.squash('.', 0.2)), burst: particles.bubbles('Blobs', particles.burst(8)) },
  },
  foot=['#f0cf8e', '#d9b273'],
);

local lab = route.island(
  'IslandLab',
  kit.sheet(import 'lab.sheet'),
  voice=sound.animal('alien'),
  goods={
    Crate: route.shelf(['key', 'drum']),
    Shelf: route.shelf(['ball', 'bucket']),
    Hatch: route.shelf(['coin', 'crown']),
  },
  toys={
    Spring: { sound: 'spring', tapped: anim.once(0.8, anim.scale('.', y=[[0, 1], [0.2, 0.6], [0.45, 1.3], [0.7, 0.9], [1, 1]])) },
    Dish: { sound: 'beeps', idle: anim.loop(5, anim.sway('.', 12)), tapped: anim.once(1, anim.turn('.', [0, 40, -30, 0])), burst: particles.twinkle('Signal') { position: [0, 1.2] } },
    Dome: { sound: 'knock_metal', tapped: anim.once(0.6, anim.squash('.', 0.05)) },
  },
  parts={ Land: { children: particles.sparkle('Glints', behind { rateOverTime: 2 }) { position: [0.5, 1.6] } } },
  foot=['#b08bd0', '#9572bd'],
);

local volcano = route.island(
  'IslandVolcano',
  kit.sheet(import 'volcano.sheet'),
  voice=sound.animal('cow'),
  goods={
    Ledge: route.shelf(['pineapple', 'strawberry']),
    Slope: route.shelf(['gem', 'key']),
    Pool: route.shelf(['duck', 'ball']),
  },
  toys={
    Volcano: { sound: 'firework', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.stars('Eruption', { spread: 90 }) { position: [-3.3, 5.6] } },
    Spring: { sound: 'steam', idle: anim.loop(1.4, anim.pulse('.', 0.12)), tapped: anim.once(0.8, anim.scale('.', y=[[0, 1], [0.3, 1.6], [1, 1]])) },
    Charger: { sound: 'power_up', tapped: anim.once(0.6, anim.squash('.', 0.08)), burst: particles.twinkle('Charge') { position: [0, 1.6] } },
  },
  parts={ Smoke: { children: particles.smoke('Puffs', behind { startColor: '#fbeef5' }) } },
  foot=['#8a7aa8', '#6f5f90'],
);

// Two old stone heads and the monkey who keeps them company, which put on a little show of their own: the monkey hops
// onto the big head's chin, the big head looks round, the small one laughs. A tap on a head makes it do so at once. They
// stand past the middle of the coast, where the others leave the sea wide.
local statues =
  local art = kit.sheet(import 'statues.sheet');
  local voice(name, clips) = kit.object(name, [sound.source(null, volume=0.8, range=40), sound.sound(clips=clips, source='.')]);
  local look = [
    anim.turn('FrontStatue', [[0, 0], [0.15, 6], [0.85, 6], [1, 0]]),
    anim.move('Pupils', x=[[0, 0], [0.15, -0.12], [0.85, -0.12], [1, 0]]),
  ];
  local laugh = [anim.wiggle('BackStatue', 5), anim.squash('BackStatue', 0.06)];
  local clicked(trigger) = [
    physics.boxAround(art.bounds(trigger[0]), trigger=true),
    { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('..:Animator', 'SetTrigger', trigger[1]) },
  ];
  route.island(
    'IslandStatues',
    art,
    voice=sound.animal('monkey'),
    goods={
      Plinth: route.shelf(['gem', 'coconut']),
      Fruit: route.shelf(['banana', 'pineapple']),
      Hat: route.slot('crown'),
    },
    toys={ Palm: swaying('rustle', 3) { burst: particles.leaves('Leaves') { position: [0.7, 4.4] } } },
    parts={
      Island: {
        components: [
          anim.animator({
            Idle: anim.loop(12, [
              anim.during(0.25, 0.36, anim.hop('Islander', 0.9)),
              anim.during(0.45, 0.7, look),
              anim.during(0.86, 0.95, laugh),
            ]) + anim.event(0.05, 'PlayMonkeyIdle') + anim.event(0.27, 'PlayMonkeyJumpUp') + anim.event(0.335, 'PlayMonkeyJumpDown')
                  + anim.event(0.45, 'PlayFrontStatueLeft') + anim.event(0.76, 'PlayFrontStatueIdle') + anim.event(0.86, 'PlayBackStatueRandomHappy'),
          }, layers=[
            anim.layer('Taps', {
              Rest: anim.state(),
              Look: anim.once(2.4, look) + anim.on('Look', fade=0.1) + anim.event(0, 'PlayFrontStatueLeft') + anim.next('Rest'),
              Laugh: anim.once(1, laugh) + anim.on('Laugh', fade=0.05) + anim.event(0, 'PlayBackStatueRandomHappy') + anim.next('Rest'),
            }, start='Rest'),
            anim.layer('Greet', {
              Quiet: anim.state(),
              Hello: anim.once(1) + anim.on('Hello', fade=0) + anim.event(0, 'PlayMonkeyHello') + anim.next('Quiet'),
            }, start='Quiet'),
          ]),
          { type: 'Game.Games.Boats.EasterIslandAudio', _monkey: 'MonkeyVoice', _frontStatue: 'FrontVoice', _backStatue: 'BackVoice' },
        ],
        children: [
          voice('MonkeyVoice', [sound.voice('hello_2'), sound.voice('giggle_3'), 'land', sound.voice('whee')]),
          voice('FrontVoice', [sound.voice('ooh'), 'tumble_stone']),
          voice('BackVoice', [sound.voice('laugh_2'), sound.voice('giggle_2'), sound.voice('laugh')]),
        ],
      },
      FrontStatue: { components: clicked(['FrontStatue', 'Look']) },
      BackStatue: { components: clicked(['BackStatue', 'Laugh']) },
    },
    foot=['#f0cf8e', '#d9b273'],
    onOpen=kit.bind('Scenery:Animator', 'SetTrigger', 'Hello'),
  ) { window:: [560, 720] };

// A shipyard: the duckling in the hard hat builds boats from the parts that its conveyor brings, and sails off in the
// one the child builds.
local shipyard =
  local art = kit.sheet(import 'shipyard.sheet');
  local voice = sound.animal('duck');
  route.island(
    'IslandShipyard',
    art,
    voice=voice,
    goods={ Crates: route.shelf(['anchor', 'lifebuoy']) },
    toys={
      PaintPots: { sound: 'paint_dip', idle: anim.loop(3, anim.breathe('.', 0.03)), tapped: anim.once(0.8, [anim.squash('.', 0.15), anim.wiggle('.', 4)]), burst: particles.splash('Splash', { startColor: '#ff8fc0' }) { position: [0, 1.1] } },
      Bell: { sound: 'bell_ship', tapped: anim.once(1.4, anim.turn('BellBody', [0, 24, -18, 12, -6, 0])), burst: particles.twinkle('Ring') { position: [0, 1.4] } },
    },
    parts={ Islander: { omit: true } },
    foot=['#d9b273', '#b8915a'],
    frame=constructor.frame,
    children=constructor.game(art, voice),
    onOpen=constructor.onOpen,
    onClose=constructor.onClose,
  );

// A mushroom brew under an old tree of the coast's forest, where the hero stirs the cauldron. It came last, and keeps
// to the end of the route.
local brewTree = brew.island('IslandBrew', [import '../island.libsonnet']) { window:: [870, 950] };

route.route(cargo.islandList('transformers'), (import '../island.libsonnet').port, [nest, shipyard, statues, volcano, lab, brewTree])
