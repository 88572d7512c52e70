// The elephant's island game: decorations grow out of a basket, one at a time, and the child hangs them on the tree.
// Eight on the tree delight the elephant; the hero ashore cheers with it. Every opening takes the tree back to its
// first six.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local friend = import 'friend.libsonnet';
local route = import 'lib/route_island.libsonnet';

local art = kit.sheet(import 'decorations.sheet');
local ns = 'Kivo.Boats.MiniGames.Elephant.';
local order = -20;  // before the tree

// Each kind of decoration, with its picture, its kind and its sound; the spawn point draws only among the first five.
local kinds = [
  { name: 'BaubleBlue', sprite: 'bauble_blue', kind: 'Circle', sound: 'knock_glass' },
  { name: 'BowRed', sprite: 'bow_red', kind: 'Bow', sound: 'flap' },
  { name: 'BaubleStripes', sprite: 'bauble_stripes', kind: 'Circle', sound: 'chime' },
  { name: 'BowBells', sprite: 'bow_bells', kind: 'Bow', sound: 'bell' },
  { name: 'Star', sprite: 'star', kind: 'Star', sound: 'twinkle' },
  { name: 'BaubleHearts', sprite: 'bauble_hearts', kind: 'Circle', sound: 'knock_glass' },
];
local address(name) = 'boats/games/elephant/' + std.asciiLower(name);

local decoration(d, spawner=null) = kit.object(d.name, tag='Dragable', layer='Cargo', components=[
  render.group(order),
  physics.body(0.3, { kind: 'Kinematic', angularDrag: 4, gravityScale: 1.4, freezeX: true, freezeY: true, freezeRotation: true }),
  physics.circle(0.95, trigger=true, fields={ bounce: 0.25, friction: 0.8 }),  // solid while it is loose
  sound.sound(clips=[d.sound, 'pick_up', 'put_down']),
  {
    type: ns + 'ElephantDecorationsDrag',
    _type: d.kind,
    _spawner: spawner,
    canDropToBoat: false,
    _onDrag: kit.bind('.', 'PlaySoundClip', 1) + kit.bind('.:Animator', 'SetTrigger', 'Grab'),
    _onClick: kit.bind('.', 'PlaySoundClip', 0) + kit.bind('.:Animator', 'SetTrigger', 'Tap'),
  },
  { type: ns + 'SpawnAnimation' },
  anim.animator({
    Idle: anim.loop(3, anim.sway('Picture', 5)),
    Grab: anim.once(0.4, anim.squash('Picture', 0.2)) + anim.on('Grab', fade=0.02) + anim.next('Idle'),
    Tapped: anim.once(0.7, [anim.wiggle('Picture', 16), anim.squash('Picture', 0.15)]) + anim.on('Tap', fade=0.02) + anim.next('Idle'),
  }),
], children=[
  art.object(d.sprite, name='Picture'),
  // Another decoration let go over this middle falls off.
  kit.object('Middle', tag='ObjectsDown', layer='Cargo', components=physics.circle(0.4, trigger=true)),
]);

// The tree's first six, from its crown's middle. They leave room for more between them, and for the star on top.
local firstSix = [
  [kinds[5], [-2.4, 0.4]], [kinds[1], [0.3, 2.2]], [kinds[0], [2.4, 0.4]],
  [kinds[3], [-1.2, -1.2]], [kinds[2], [0, 0.4]], [kinds[5], [1.2, -1.2]],
];

{
  templates: [kit.template(decoration(d), address(d.name)) for d in kinds],

  // `crown` is the middle of the tree's crown, and `radius` how far from it a decoration's edge may be and still
  // hang; `basket` where decorations grow, `friendAt` where the hero stands, `shore` the sea's edge on the left and
  // `ground` the height of the ground, all in the island's units; `homes` the manifests of the islands whose costumes
  // the hero may wear.
  game(crown, radius, basket, friendAt, shore, ground, homes):: [
    kit.object('Elephant Tree', position=[0, 0, -0.5], children=[
      kit.object('Treetop', tag='MyTag', layer='Sensor', position=crown, components=physics.circle(radius, trigger=true), children=[
        decoration(pair[0], '../../Spawn') { name: pair[0].name + ' ' + i, position: pair[1] }
        for i in std.range(0, 5)
        for pair in [firstSix[i]]
      ]),
      kit.object('Spawn', position=basket, components=[
        {
          type: ns + 'DecorationSpawner',
          _prefabs: ['@' + address(d.name) for d in kinds],
          _decorationList: ['../Treetop/' + firstSix[i][0].name + ' ' + i for i in std.range(0, 5)],
          _onDragBegan: kit.bind('../../Scenery/Islander', 'Active'),
          _onDragEnded: kit.bind('../../Scenery/Islander', 'CheckingVeryHappy') + kit.bind('../../Scenery/Islander', 'Active'),
        },
        sound.sound('appear', volume=0.6),
      ]),
      // Whatever falls into the sea beside the island, or into the boat, leaves the game, and the next is offered.
      kit.object('Sea', layer='Sensor', components=[
        physics.boxAround([shore - 9, -8, 9, 8.6], trigger=true),
        { type: ns + 'Disabler', _spawner: '../Spawn', _destroy: true },
      ]),
      // What lands on the ground stays where it lies, for the next finger.
      kit.object('Ground', layer='Sensor', components=[
        physics.boxAround([shore, ground - 0.4, 14, 0.45], trigger=true),
        { type: ns + 'FreezeDragObjects' },
      ]),
      friend.standIn(friendAt, homes),
    ]),
  ],

  // The island itself, for a port's route; `homes` as for `game`.
  island(homes)::
    local sheet = kit.sheet(import 'island.sheet');
    local unit(id) = sheet.place(id);
    local mood = { Happier: 'trigger', VeryHappy: 'trigger', Sadder: 'trigger', Sad: 'trigger' };
    local happyEyes = [[anim.hide('Open' + side), anim.show('Happy' + side)] for side in ['Left', 'Right']];
    local ears(degrees, times) = [anim.sway('EarLeft', degrees, times), anim.sway('EarRight', -degrees, times, 0.1)];
    local trumpet(degrees) = anim.turn('Trunk', [[0, 0], [0.25, degrees], [0.75, degrees * 0.9], [1, 0]]);
    local speak = anim.event(0.05, 'PlaySoundClip', 0);
    local rest = anim.next('Idle', fade=0.25);
    local states = {
      Idle: anim.loop(4.4, [
        anim.breathe('Figure', 0.02, 2), anim.sway('Head', 2), ears(5, 2), anim.sway('Trunk', 6, 2, 0.2), anim.sway('Tail', 12, 2),
        anim.blink(['OpenLeft', 'OpenRight'], span=0.05),
      ]),
      Greeting: anim.once(1.6, [trumpet(70), ears(10, 3), anim.during(0, 0.5, anim.hop('Figure', 0.3)), happyEyes]) + anim.on('Greet') + speak + rest,
      Giving: anim.once(0.8, [anim.squash('Figure', 0.08), anim.turn('Head', [0, 6, -3, 0]), happyEyes]) + anim.on('Give') + rest,
      Tickled: anim.once(1.2, [anim.hop('Figure', 0.5), anim.wiggle('Head', 8), trumpet(50), ears(14, 3), happyEyes])
               + anim.on('Tap', fade=0.05) + speak + anim.event(0.2, 'Play', part='Hearts') + rest,
      Happier: anim.once(1.4, [trumpet(45), ears(8, 2), anim.turn('Head', [0, 5, 5, 0]), happyEyes])
               + anim.on('Happier', fade=0.1) + anim.event(0.1, 'PlaySoundClip', 2) + rest,
      VeryHappy: anim.once(2.8, [
        anim.during(0, 0.6, trumpet(130)), anim.during(0.3, 0.6, anim.hop('Figure', 0.6)), anim.during(0.6, 0.9, anim.hop('Figure', 0.4)),
        ears(16, 6), anim.sway('Tail', 30, 4), happyEyes,
      ]) + anim.on('VeryHappy', fade=0.08) + speak + anim.event(0.2, 'PlaySoundClip', 1) + anim.event(0.2, 'Play', part='Joy')
         + anim.event(0.9, 'Play', part='Hearts') + anim.next('Delighted', fade=0.2),
      Delighted: anim.loop(3, [anim.breathe('Figure', 0.03, 2), anim.turn('Trunk', anim.wave(10, 30)), ears(8, 3), anim.sway('Head', 3, 1), happyEyes])
                 + anim.to('Idle', 'Sadder', fade=0.3) + anim.to('Idle', 'Sad', fade=0.3),
      Sadder: anim.once(2.2, [anim.turn('Head', [0, -8, -8, 0]), anim.turn('Trunk', [0, -10, -12, 0]), anim.turn('EarLeft', [0, -14, -14, 0]), anim.turn('EarRight', [0, 14, 14, 0])])
              + anim.on('Sadder', fade=0.2) + anim.event(0.3, 'PlaySoundClip', 3) + rest,
      Sad: anim.once(3, [anim.turn('Head', [0, -10, -10, -10, 0]), anim.turn('Trunk', [0, -14, -8, -14, 0]), anim.turn('EarLeft', [0, -18, -18, 0]), anim.turn('EarRight', [0, 18, 18, 0]), anim.breathe('Figure', 0.04, 1)])
           + anim.on('Sad', fade=0.3) + anim.event(0.4, 'PlaySoundClip', 3) + rest,
    };
    local head = sheet.place('Head', 'Islander');
    local top = head[1] + sheet.bounds('Head')[1] + sheet.size('Head')[1];
    route.island(
      'IslandElephant',
      sheet,
      voice=sound.animal('elephant'),
      goods={ Fruit: route.shelf(['banana', 'watermelon', 'apple']) },
      toys={
        Basket: { sound: 'knock_wood', tapped: anim.once(0.6, anim.squash('.', 0.12)), burst: particles.stars('Stars') { position: [0, 1] } },
        Crate: { sound: 'knock_wood_2', tapped: anim.once(0.6, anim.squash('.', 0.1)) },
        Tree: { sound: 'rustle', tapped: anim.once(0.9, anim.wiggle('.', 2)), burst: particles.leaves('Leaves') { position: [0.2, 4.4] } },
      },
      parts={
        Islander: {
          components: [
            anim.animator(states, parameters=mood),
            sound.sound(clips=[sound.animal('elephant'), 'fanfare', sound.voice('giggle'), sound.voice('aww')]),
            physics.box([3.2, top], [head[0] / 2 + 0.3, top / 2], trigger=true),
            { type: 'InteractiveObject', _states: ['Tap'] },
            { type: 'StalkingEyes', eyes: [{ eyeParent: 'Open' + side, eye: 'Pupil' + side, radiusOfMovement: 0.05 } for side in ['Left', 'Right']] },
            {
              type: ns + 'ElephantAnimatorController',
              _spawner: '../../Elephant Tree/Spawn',
              _elephantAnimator: '.',
              _hero: '../../Elephant Tree/Friend',
            },
          ],
          children: [
            particles.hearts('Hearts') { position: [head[0], top] },
            particles.confetti('Joy', particles.burst(70)) { position: [head[0] + 1.2, top + 0.6], scale: 0.8 },
          ],
        },
        Crown: { components: anim.idle.sway(1.2, 5) },
      },
      ground=0.95,
      foot=['#f3d79a', '#e0bd78'],
      children=$.game(crown=kit.add(unit('Crown'), [0.1, 2.5]), radius=1.9, basket=kit.add(unit('Spawn'), [0, 0.3]), friendAt=unit('Stand'), shore=-5.8, ground=0.95, homes=homes),
      onOpen=kit.bind('Elephant Tree/Spawn', 'OnIslandOpened') + kit.bind('Elephant Tree/Spawn', 'EnableCollider', true)
             + kit.bind('Elephant Tree/Friend', 'Initialize') + kit.bind('Elephant Tree/Friend', 'EnableHero') + kit.bind('Scenery/Islander', 'Active'),
      onClose=kit.bind('Elephant Tree/Spawn', 'EnableCollider', false) + kit.bind('Elephant Tree/Friend', 'DisableHero') + kit.bind('Scenery/Islander', 'Rest'),
      heroes=[friend.template(home) for home in homes],
    ),
}
