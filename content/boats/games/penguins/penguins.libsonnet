// The penguins' islands: chicks that a finger picks up and throws, or sets on a hummock or a sled, where they hop
// into place. In the sea they swim, and once out of sight they swim back. The plain floe's chicks sit on their
// hummocks while the island is closed; the Christmas island's wear hats and scarves, play only while it is open and
// stand at home again when it closes.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local friend = import 'boats/games/elephant/friend.libsonnet';

local art = kit.sheet(import 'penguin.sheet');
local blinkEyes = anim.blink(['EyeNear', 'EyeFar'], at=0.6, span=0.05);

local idle = anim.loop(2.4, [
  anim.sway('Penguin', 3), anim.breathe('Body', 0.03), anim.sway('WingNear', 8, 1, 0.2), anim.sway('WingFar', -8, 1, 0.3), blinkEyes,
]);
local tapped = anim.once(0.8, [anim.hop('Penguin', 0.5), anim.wiggle('WingNear', 40), anim.wiggle('WingFar', -40), anim.turn('Beak', [0, 12, 0])])
               + anim.on('Tap', fade=0.04) + anim.next('Idle');
local flapping = anim.loop(0.36, [anim.turn('WingNear', [0, -60, 0]), anim.turn('WingFar', [0, 60, 0]), anim.turn('FootNear', [0, 20, 0]), anim.turn('FootFar', [0, -20, 0])]);

local plainStates = {
  Idle: idle + anim.to('Held', 'IsDragging == true', fade=0.08) + anim.to('Swim', 'IsSwimming == true', fade=0.2),
  Tapped: tapped,
  Held: flapping + anim.to('Idle', 'IsDragging == false', fade=0.15),
  Swim: anim.loop(1.1, [anim.turn('Penguin', anim.wave(8, -20)), anim.turn('WingNear', [0, -70, 0]), anim.turn('WingFar', [0, 70, 0]), anim.turn('FootNear', [0, 30, 0])])
        + anim.to('Held', 'IsDragging == true', fade=0.08) + anim.to('Idle', 'IsSwimming == false', fade=0.2),
};

local hooks = {
  _onClick: kit.bind('.', 'PlaySoundClip', 0) + kit.bind('.:Animator', 'SetTrigger', 'Tap'),
  _onDrag: kit.bind('.', 'PlaySoundClip', 1),
  _onEndDrag: kit.bind('.', 'PlaySoundClip', 2) + kit.bind('../../Stand/Friend', 'React', 'Laugh'),  // the hero ashore laughs at each throw
};

// A chick standing at `at`; the Christmas ones in a hat and a scarf.
local penguin(name, at, christmas=false) = kit.object(name, layer='Cargo', position=at + [-0.3], components=[
  render.group(-7),
  physics.body(1, { kind: 'Kinematic', linearDrag: 0.6, angularDrag: 2 }),
  physics.boxAround([-0.72, 0, 1.44, 1.95], trigger=true) { enabled: false },
  sound.sound(clips=[sound.animal('penguin'), 'whoosh_up', 'boing_2', 'splash_small']),
  if christmas then [
    { type: 'ChristmasPenguinDrag' } + hooks,
    { type: 'ChristmasPenguinReturn', _penguinDrag: '.', _spriteRenderer: 'Penguin/Body' },
    anim.animator({ Idle: idle, Tapped: tapped }),
  ] else [
    { type: 'PenguinDrag', _animator: '.', _sorting: '.' } + hooks,
    { type: 'PenguinReturn', _penguinDrag: '.', _spriteRenderer: 'Penguin/Body' },
    anim.animator(plainStates, parameters={ IsDragging: false, IsSwimming: false }),
  ],
], children=art.rig('Penguin', if christmas then {
  Body: { children: art.object('scarf', [0, 0.74], order=20) },
  Face: { children: art.object('hat', [0, 0.4], order=21) },
} else {}));

local spot(name, sheet, penguinName) = {
  // Nearer than the scenery, so that a finger finds the penguin on it before a tree behind.
  children: kit.object('Seat', layer='Sensor', position=[0, 0, -0.8], components=[
    physics.box([1.4, 1.2], [0, 0.6], trigger=true),
    { type: 'PenguinDrop', _defaultPenguinDrag: penguinName },
  ]),
};

// The islands' common parts: `spots` { MARKER: penguin or null }, `friendAt` where the hero ashore stands, `home` the x
// in the sea that the penguins swim back to.
local game(sheet, spots, friendAt, homes, christmas, home=-7.5) =
  local named = [id for id in std.objectFields(spots) if spots[id] != null];
  {
    children: [
      // Their home in the sea, off the shore towards the boat: one thrown out of sight swims back to it.
      kit.object('Penguins', position=[home, 0, -0.4], children=[penguin('Penguin ' + id, kit.sub(sheet.place(id), [home, 0]), christmas) for id in named]),
      kit.object('Stand', position=friendAt + [-0.2], children=friend.standIn([0, 0], homes)),
    ] + (if christmas then [kit.object('Penguin Keeper', components={ type: 'PenguinIslandReset', _dragObjects: ['../Penguins/Penguin ' + id for id in named] })] else []),
    parts: { [id]: spot(id, sheet, if spots[id] == null then null else '../../../Penguins/Penguin ' + spots[id]) for id in std.objectFields(spots) },
    seats: ['Scenery/' + id + '/Seat' for id in std.objectFields(spots)],
    named: named,
  };

local hero = kit.bind('Stand/Friend', 'Initialize') + kit.bind('Stand/Friend', 'EnableHero');

{
  // The plain floe, with a seal who keeps the fish. `homes` the manifests of the islands whose costumes the hero may
  // wear.
  floe(homes)::
    local sheet = kit.sheet(import 'floe.sheet');
    local g = game(sheet, { SpotA: 'SpotA', SpotB: 'SpotB', SpotC: 'SpotC', SpotD: null }, kit.add(sheet.place('Hole'), [-0.6, 0.05]), homes, false);
    route.island(
      'IslandPenguins',
      sheet,
      voice=sound.animal('seal'),
      goods={ Treats: route.shelf(['ice_lolly', 'snowball']) },
      toys={
        Igloo: { sound: 'knock_stone', tapped: anim.once(0.7, anim.squash('.', 0.06)), burst: particles.puff('Powder') { position: [0, 1.2] } },
        Fish: { sound: 'splash_small', idle: anim.loop(1.6, anim.move('.', y=anim.wave(0.06))), tapped: anim.once(0.8, anim.hop('.', 0.8)) },
        Bucket: { sound: 'knock_plastic', tapped: anim.once(0.6, anim.wiggle('.', 10)) },
      },
      parts=g.parts,
      ground=1.2,
      foot=['#d8eefc', '#a9d4f2'],
      children=g.children,
      onOpen=std.flatMap(function(id) kit.setEnabled('Penguins/Penguin ' + id + ':BoxCollider', true), g.named)
             + std.flatMap(function(seat) kit.bind(seat, 'DropInDefaultPenguin'), g.seats) + hero,
      onClose=std.flatMap(function(id) kit.bind('Penguins/Penguin ' + id, 'ResetPenguin'), g.named) + kit.bind('Stand/Friend', 'DisableHero'),
      heroes=[friend.template(home) for home in homes],
    ),

  // The Christmas island, with a snowy owl.
  festive(homes)::
    local sheet = kit.sheet(import 'festive.sheet');
    local g = game(sheet, { SpotA: 'SpotA', SpotB: 'SpotB', SpotC: 'SpotC' }, kit.add(sheet.place('Presents'), [1.6, 0]), homes, true, home=-9);
    route.island(
      'IslandChristmasPenguins',
      sheet,
      voice=sound.animal('owl'),
      goods={ Treats: route.shelf(['candy_cane', 'gingerbread']) },
      toys={
        Presents: { sound: 'ta_da', tapped: anim.once(0.7, anim.hop('.', 0.3)), burst: particles.stars('Stars') { position: [0.5, 1] } },
        Fir: { sound: 'bell', idle: anim.loop(4, anim.sway('.', 0.8)), tapped: anim.once(0.9, anim.wiggle('.', 3)), burst: particles.snow('Flakes', particles.burst(30)) { position: [1.2, 5] } },
        Basket: { sound: 'knock_wood', tapped: anim.once(0.6, anim.squash('.', 0.1)) },
      },
      parts=g.parts + { TopStar: { components: anim.idle.pulse(0.08, 1.4) } },
      ground=1.25,
      foot=['#d8eefc', '#a9d4f2'],
      children=g.children,
      onOpen=std.flatMap(function(seat) kit.bind(seat, 'DropInDefaultPenguin'), g.seats) + kit.bind('Penguin Keeper', 'IslandOpened') + hero,
      onClose=kit.bind('Penguin Keeper', 'IslandClosed') + kit.bind('Stand/Friend', 'DisableHero'),
      heroes=[friend.template(home) for home in homes],
    ),
}
