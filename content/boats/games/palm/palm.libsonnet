// The palm island: trinkets hang on a little palm, and the child dresses the tall one with them. One let go on the
// little palm stays there; one let go on the tall palm keeps its place, and springs back to it whenever it is carried
// off and let go. Anywhere else it falls, to the sand or the sea, and may be picked up again.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local friend = import 'boats/games/elephant/friend.libsonnet';

local art = kit.sheet(import 'trinkets.sheet');

// Each trinket, and where it hangs on the little palm, from the top of its trunk.
local trinkets = [
  { name: 'Hibiscus', sprite: 'hibiscus', sound: 'pop', at: [-1.2, 0.4] },
  { name: 'Lantern', sprite: 'lantern', sound: 'chime', at: [0, 1.3] },
  { name: 'Glasses', sprite: 'glasses', sound: 'squeak', at: [1.3, 0.5] },
  { name: 'Garland', sprite: 'garland', sound: 'rustle', at: [-1.0, -1.0] },
  { name: 'Shell', sprite: 'shell', sound: 'bubble', at: [0.5, -0.8] },
  { name: 'Pennant', sprite: 'pennant', sound: 'flap', at: [1.6, -1.6] },
];

local trinket(t, at) = kit.object(t.name, tag='Dragable', layer='Cargo', position=at, components=[
  render.group(-20),
  physics.body(0.3, { kind: 'Kinematic', angularDrag: 4, freezeRotation: true }),
  physics.circle(0.8, trigger=true, fields={ bounce: 0.2, friction: 0.8 }),  // solid while it is loose
  sound.sound(clips=[t.sound, 'pick_up', 'put_down']),
  {
    type: 'DecorationsDrag',
    _onTouchBegan: kit.bind('.', 'PlaySoundClip', 1) + kit.bind('.:Animator', 'SetTrigger', 'Grab'),
    _onTouchEnded: kit.bind('.', 'PlaySoundClip', 2) + kit.bind('../../Friend', 'React', 'Laugh'),
    _onClick: kit.bind('.', 'PlaySoundClip', 0) + kit.bind('.:Animator', 'SetTrigger', 'Tap'),
  },
  anim.animator({
    Idle: anim.loop(3.2, anim.sway('Picture', 6)),
    Grab: anim.once(0.4, anim.squash('Picture', 0.2)) + anim.on('Grab', fade=0.02) + anim.next('Idle'),
    Tapped: anim.once(0.7, [anim.wiggle('Picture', 18), anim.squash('Picture', 0.15)]) + anim.on('Tap', fade=0.02) + anim.next('Idle'),
  }),
], children=art.object(t.sprite, name='Picture'));

{
  // The island, for a port's route; `homes` the manifests of the islands whose costumes the hero may wear.
  island(homes)::
    local sheet = kit.sheet(import 'island.sheet');
    local little = kit.add(sheet.place('Palm'), [0.05, 2.5]);  // the top of the little palm's trunk
    local tall = kit.add(sheet.place('BigPalm'), [0.05, 5.1]);  // and of the tall one's
    route.island(
      'IslandPalm',
      sheet,
      voice=sound.animal('monkey'),
      goods={ Fruit: route.shelf(['banana', 'coconut', 'pineapple']) },
      toys={
        Drum: { sound: 'drum', tapped: anim.once(0.5, anim.squash('.', 0.15)), burst: particles.stars('Stars') { position: [0, 1] } },
        Crate: { sound: 'knock_wood', tapped: anim.once(0.6, anim.squash('.', 0.1)) },
        Palm: { sound: 'rustle', idle: anim.loop(4, anim.sway('.', 1.5)), tapped: anim.once(0.9, anim.wiggle('.', 5)), burst: particles.leaves('Leaves') { position: [0, 2.5] } },
        BigPalm: { sound: 'rustle', idle: anim.loop(5, anim.sway('.', 0.8)), tapped: anim.once(0.9, anim.wiggle('.', 3)), burst: particles.leaves('Leaves') { position: [0.1, 5.1] } },
      },
      ground=1.0,
      foot=['#ffe2a6', '#f0c880'],
      children=[
        kit.object('Palm Crown', tag='Objects', layer='Sensor', position=little + [0.5], components=physics.circle(2.3, trigger=true)),
        kit.object('Tall Crown', tag='MyTag', layer='Sensor', position=tall + [0.5], components=physics.circle(3.0, trigger=true)),
        kit.object('Trinkets', position=[0, 0, -0.5], children=[trinket(t, kit.add(little, t.at)) for t in trinkets]),
        friend.standIn(sheet.place('Stand'), homes),
      ],
      onOpen=std.flatMap(function(t) kit.bind('Trinkets/' + t.name, 'OnOpenIsland'), trinkets)
             + kit.bind('Friend', 'Initialize') + kit.bind('Friend', 'EnableHero'),
      onClose=std.flatMap(function(t) kit.bind('Trinkets/' + t.name, 'OnCloseIsland'), trinkets) + kit.bind('Friend', 'DisableHero'),
      heroes=[friend.template(home) for home in homes],
    ),
}
