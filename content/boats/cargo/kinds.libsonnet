// Every kind of cargo. A new one is a picture in food.svg or toys.svg; a line here gives it a sound or a weight.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local food = kit.sheet(import 'food.sheet');
local toys = kit.sheet(import 'toys.sheet');

local usual = { sound: 'pick_up', mass: 0.3 };  // from 1.1 up a thing sinks
local special = {
  apple: { sound: 'pop' },
  strawberry: { sound: 'pop_2' },
  banana: { sound: 'boing_2' },
  coconut: { sound: 'knock_wood' },
  watermelon: { sound: 'plop', mass: 0.5 },
  cupcake: { sound: 'jelly' },
  doughnut: { sound: 'pop_3' },
  ball: { sound: 'bounce', mass: 0.2 },
  duck: { sound: sound.animal('duck'), mass: 0.2 },
  bucket: { sound: 'knock_plastic' },
  lifebuoy: { sound: 'knock_rubber', mass: 0.2 },
  anchor: { sound: 'chain', mass: 2 },
  starfish: { sound: 'squeak' },
  shell: { sound: 'bubble' },
  coin: { sound: 'coin', mass: 0.6 },
  gem: { sound: 'sparkle', mass: 0.5 },
  crown: { sound: 'chime', mass: 0.5 },
  key: { sound: 'knock_tin', mass: 0.6 },
  bottle: { sound: 'pop_cork' },
  cannonball: { sound: 'knock_metal', mass: 2 },
  drum: { sound: 'drum' },
  pearl: { sound: 'twinkle' },
  pumpkin: { sound: 'knock_wood_2', mass: 0.5 },
  candy: { sound: 'pop_2' },
  gingerbread: { sound: 'munch' },
  candy_cane: { sound: 'ding' },
  lantern: { sound: 'chime' },
  gift: { sound: 'ta_da' },
  snowball: { sound: 'puff', mass: 0.2 },
  bell: { sound: 'bell', mass: 0.5 },
};

local sheetOf(kind) = if food.has(kind) then food else toys;

{
  names: food.roots + toys.roots,
  address(kind):: 'boats/cargo/' + kind,
  sprite(kind):: sheetOf(kind).sprite(kind),

  // A thing for the hold of any picture: `picture` is its object, `own` its sound and mass, `drag` more fields for
  // the component that a finger carries it by (or another type of it).
  thing(name, picture, eatable, own={}, drag={}, components=[])::
    local with = usual + own;
    kit.object(name, tag='ObjectsDown', layer='Cargo', scale=0.8, components=[
      render.group(-4),
      physics.body(with.mass, { angularDrag: 3 }),
      physics.circle(1, fields={ bounce: 0.3 }),
      { type: 'Game.Reusable.CenterOfMass', _offset: [0, -0.12] },
      sound.sound(with.sound),
      {
        type: 'Game.Games.Boats.ObjectDrag',
        _isEatable: eatable,
        _onDrag: kit.bind('.', 'PlaySound') + kit.bind('.:Animator', 'SetTrigger', 'Grab'),
        // Settling into the hold, it cannot be taken yet, and answers the finger all the same.
        _onBusyTouch: kit.bind('.', 'PlaySound') + kit.bind('.:Animator', 'SetTrigger', 'Grab'),
      } + drag,
      { type: 'CollectibleObjectPosition' },
      { type: 'Game.Reusable.ObjectView', disableRigidbody2D: true, disableCollider2D: true, disableAnimator: true },
      anim.use('boats/cargo/liveliness'),
      components,
    ], children=[
      picture { name: 'Picture' },
      // Where a finger takes it: a little wider than the thing, 2.1 units at its size on the sea, 12% of what the open
      // island shows at 4:3 and more. It lies on the layer that only fingers find, so that the hold, the shelves and
      // the water still feel the thing itself.
      kit.object('Reach', layer='Fingers', components=physics.box([2.6, 2.6], trigger=true)),
    ]),

  object(kind, components=[]):: $.thing(kind, sheetOf(kind).object(kind), food.has(kind), std.get(special, kind, {}), components=components),
}
