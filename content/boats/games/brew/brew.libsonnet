// The mushroom brew under the old tree: while the island is open the hero stands at the cauldron in the boat's place,
// and three clusters offer blue, orange and red mushrooms. Whatever three things go in (tapped, or let go over the
// pot) make a gift that floats above it: something sweet when the last mushroom was blue, fruit when orange, a toy
// when red, and muck when anything but a mushroom went in. Taken, the next brew may begin; left alone, it falls.
local kinds = import 'boats/cargo/kinds.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local brewer = import 'brewer.libsonnet';

local art = kit.sheet(import 'island.sheet');
local things = kit.sheet(import 'boats/games/potion/ingredients.sheet');
local food = kit.sheet(import 'boats/cargo/food.sheet');
local toys = kit.sheet(import 'boats/cargo/toys.sheet');

local space = 'Boats.MiniGame.WunchPunchMiniGame.';
local orders = route.orders;

local mushrooms = [
  { type: 'Blue', id: 'mushroom_blue', color: '#7fd8ff', sound: 'boing_2' },
  { type: 'Orange', id: 'mushroom_orange', color: '#ffb85c', sound: 'boing' },
  { type: 'Red', id: 'mushroom_red', color: '#ff6b6e', sound: 'pop' },
];
local mushroomAddress(mushroom) = 'boats/games/brew/' + mushroom.id;

local gifts = {
  sweet: ['cupcake', 'lollipop', 'candy', 'doughnut', 'ice_cream'],
  fruit: ['apple', 'strawberry', 'banana', 'pineapple', 'watermelon'],
  nonEdible: ['ball', 'duck', 'gem', 'crown', 'bell'],
  spoilt: ['goo', 'old_boot'],
};
local sheetOf(kind) = if food.has(kind) then food else if toys.has(kind) then toys else things;
local giftAddress(kind) = 'boats/games/brew/gift_' + kind;
local giftTemplates(names) = ['@' + giftAddress(kind) for kind in names];

// What a spoilt gift splashes as it lands.
local splat = { type: space + 'SpoiltGiftSplash', _splash: 'Splat', _sound: 'Splat' };
local splatter = particles.splash('Splat', { sortingOrder: orders.front, startColor: [[0, '#b8c870'], [1, '#8a9a4a']], space: 'World' }) { components+: [sound.source('splat', volume=0.8)] };

local pot = art.place('Cauldron');
local stand = [-3.3, 1.05];  // where the hero ashore stands
local mouth = kit.add(pot, [0, 1.3]);  // the middle of the brew's surface

// The vines that hang from the tree, thicker while the island is open.
local vines = [
  [[-5.6, 6.2], [-5.75, 5.1], [-5.5, 4.0]],
  [[-2.1, 5.9], [-1.95, 5.0], [-2.15, 4.3]],
  [[-0.7, 6.5], [-0.55, 5.8]],
];

local cauldron(homes) = kit.object('Brew', [], [
  kit.object('Pot', [
    physics.box([3.2, 1.8], [0, 0.4], trigger=true),
    {
      type: space + 'WunchPunchManager',
      _collider: '.',
      _sweetGifts: giftTemplates(gifts.sweet),
      _fruitGifts: giftTemplates(gifts.fruit),
      _nonEdibleGifts: giftTemplates(gifts.nonEdible),
      _spoiltGifts: giftTemplates(gifts.spoilt),
      _giftBeforeJumpPosition: [0, -0.4, 0],
      _giftJumpPosition: '../GiftSpot',
      _giftOrderBeforeFall: orders.land - 2,
      _giftJumpPower: 1.2,
      _jumpToBoilerPosition: 'Surface',
      _visualPartController: '../Looks',
      _treeTapCollider: '../../Scenery/Tree',
      _boilerTapCollider: '../../Scenery/Cauldron',
      _fireTapCollider: '../../Scenery/Fire',
      _onBoilerEnter: kit.bind('../Cook', 'OnAnyObjectEntersBoiler') + kit.bind('.', 'PlaySoundClip', 0),
      _onGiftGenerationStart: kit.bind('../Cook', 'ToggleStrongStir', true) + kit.bind('.', 'PlaySoundClip', 1),
      _onGiftGenerationEnd: kit.bind('../Cook', 'OnGiftReaction') + kit.bind('.', 'PlaySoundClip', 2),
      _onGiftJumpEnd: kit.bind('../Cook', 'ToggleStrongStir', false) + kit.bind('../Looks', 'Splash'),
      _onGiftGrabbed: kit.bind('../Cook', 'HappyReactionOnGift'),
    },
    sound.sound(clips=['splash_small', 'bubbles', 'magic']),
  ], kit.object('Surface', position=[0, -0.2]), position=mouth, layer='CargoZone'),
  kit.object('GiftSpot', position=kit.add(mouth, [0.2, 2.3])),
  // A tap on the hero ashore makes it giggle or wave; the tap's box is nearer than its mouth, and only there while open.
  kit.object('Cook', [{
    type: space + 'WunchPunchHero',
    _heroPos: '../Stand',
    _heroCollider: '.',
    _heroDatum: [{ heroPrefab: '@' + brewer.address(island.costume.name), garageType: island.type } for island in homes],
  }, physics.box([1.7, 2.3], kit.add(stand, [0, 1.15]), trigger=true) { enabled: false }, { type: 'TapGesture', onTap: kit.bind('.', 'OnTap') }], position=[0, 0, -0.3]),
  kit.object('Stand', position=stand + [-0.1]),
  kit.object('Looks', [{
    type: space + 'VisualPartControllerWunchPunch',
    _flyingParticles: 'Flying',
    _boilingParticles: 'Boiling',
    _fireParticles: 'Fire',
    _fireSparks: 'Sparks',
    _stars: 'Stars',
    _splash: 'Splash',
    _spoiltColor: '#9a9a5a',
    _treeLineRenderers: [{ lineRenderer: 'Vine' + i, widthInIsland: 0.13, widthOutIsland: 0.06 } for i in std.range(0, std.length(vines) - 1)],
    _minSizeFlyingBubblesInIsland: 0.25,
    _maxSizeFlyingBubblesInIsland: 0.5,
    _minSizeFlyingBubblesOutIsland: 0.12,
    _maxSizeFlyingBubblesOutIsland: 0.22,
    _highSpeedBoiling: 3,
    _radiusInIslandBoiling: 1.3,
    _radiusOutIslandBoiling: 0.7,
    _minSizeFireInIsland: 0.3,
    _maxSizeFireInIsland: 0.6,
    _minSizeFireOutIsland: 0.15,
    _maxSizeFireOutIsland: 0.3,
  }], [
    particles.bubbles('Boiling', { sortingOrder: orders.land + 1, shape: 'Line', radius: 0.7, rateOverTime: 7, startSpeed: [0.5, 1], startLifetime: [0.5, 1.1], startColor: '#b8f0a0' }) { position: mouth },
    particles.bubbles('Flying', { sortingOrder: orders.front, radius: 0.6, rateOverTime: 2.5, startSize: [0.12, 0.22], startSpeed: [0.8, 1.4], startColor: '#b8f0a0' }) { position: kit.add(mouth, [0, 0.3]) },
    particles.fire('Fire', { sortingOrder: orders.land - 1, radius: 0.5, rateOverTime: 50, startSize: [0.15, 0.3] }) { position: kit.add(art.place('Fire'), [0, 0.1]) },
    particles.sparkle('Sparks', particles.burst(14) + { sortingOrder: orders.front }) { position: kit.add(art.place('Fire'), [0, 0.6]) },
    particles.stars('Stars', { sortingOrder: orders.front }) { position: kit.add(mouth, [0, 0.4]) },
    particles.splash('Splash', { sortingOrder: orders.front, startColor: '#b8f0a0' }) { position: kit.add(mouth, [0, 0.1]) },
  ] + [
    kit.object('Vine' + i, [render.line(vines[i], width=0.06, color='#4f9f5a', order=orders.land)], [
      art.object('Leaf', vines[i][std.length(vines[i]) - 1], orders.land, components=anim.idle.sway(12, 2.4 + i / 3)),
    ])
    for i in std.range(0, std.length(vines) - 1)
  ]),
  kit.object('Clusters', [{
    type: space + 'WunchPunchMushroomActivator',
    _sounds: ['../../Scenery/Orange/OrangeShelf', '../../Scenery/Red/RedShelf', '../../Scenery/Blue/BlueShelf'],
    _orangeTransform: '../../Scenery/Orange',
    _redTransform: '../../Scenery/Red',
    _blueTransform: '../../Scenery/Blue',
  }]),
], position=[0, 0, -0.3]);

local shelf(mushroom, index) = {
  position: art.part(mushroom.type + 'Shelf').position + [-0.05],
  scale: [route.goodsScale, route.goodsScale, 1],
  components: [
    {
      type: space + 'MushroomOnShelf',
      _prefabs: ['@' + mushroomAddress(mushroom)],
      _boilerJumpPosition: '../../../Brew/Pot/Surface',
      _sound: '.',
      _hiddenOrder: orders.goods,
      _onShelfOrder: orders.goods,
      _onShelfRotation: -8 + 8 * index,
    },
    sound.sound(clips=['pop', 'pop_2', 'pop_3']) { enabled: false },
  ],
};

{
  templates:: [
    kit.template(kinds.thing(mushroom.id, things.object(mushroom.id), true, { sound: mushroom.sound }, drag={
      type: space + 'WunchPunchIngredient',
      _mushroomType: mushroom.type,
      _color: mushroom.color,
    }), mushroomAddress(mushroom))
    for mushroom in mushrooms
  ] + [
    kit.template(kinds.thing(kind, sheetOf(kind).object(kind), food.has(kind), { sound: 'pop' }, drag={ type: space + 'GiftWunchPunch' },
                             components=if std.member(gifts.spoilt, kind) then splat else []) { children+: if std.member(gifts.spoilt, kind) then [splatter] else [] },
                 giftAddress(kind))
    for kind in std.set(std.flattenArrays(std.objectValues(gifts)))
  ],

  // `homes` are the manifests of the islands whose costumes the hero may wear here, the first for any other boat.
  island(name, homes)::
    route.island(
      name,
      art,
      voice=sound.animal('mouse'),
      goods={},
      toys={
        Tree: { sound: 'rustle', idle: anim.loop(4, anim.sway('.', 0.5)), tapped: anim.once(0.9, anim.wiggle('.', 2)), burst: particles.leaves('Leaves') { position: [0, 7] },
                components: { type: 'TapGesture', onTap: kit.bind('../../Brew/Cook', 'OnTap') } },
        Cauldron: { sound: 'bubbles', idle: anim.loop(1.2, anim.breathe('.', 0.02)), tapped: anim.once(0.8, [anim.squash('.', 0.08), anim.wiggle('.', 3)]),
                    components: { type: 'TapGesture', onTap: kit.bind('../../Brew/Cook', 'OnBoilerTap') + kit.bind('../../Brew/Looks', 'Splash') } },
        Fire: { sound: 'fire', idle: anim.loop(0.7, anim.scale('.', y=anim.wave(0.08, 1))), tapped: anim.once(0.6, anim.squash('.', 0.3)),
                components: { type: 'TapGesture', onTap: kit.bind('../../Brew/Looks', 'PlayFireSparks') } },
        Stones: { sound: 'knock_stone', tapped: anim.once(0.5, anim.squash('.', 0.1)) },
      },
      parts={ Ladle: { components: anim.idle.sway(6, 1.6) } } + { [mushrooms[i].type + 'Shelf']: shelf(mushrooms[i], i) for i in std.range(0, 2) },
      foot=['#a97a52', '#8a5e3c'],
      children=[cauldron(homes)],
      onOpen=kit.bind('Brew/Pot', 'OnIslandOpenWunchPunch') + kit.bind('Brew/Cook', 'OnEnter') + kit.bind('Brew/Clusters', 'OnOpen'),
      onOpened=kit.bind('Brew/Clusters', 'OnOpenComplete'),
      onClose=kit.bind('Brew/Pot', 'OnIslandCloseWunchPunch') + kit.bind('Brew/Cook', 'OnExit') + kit.bind('Brew/Clusters', 'OnClose'),
      heroes=[brewer.template(home) for home in homes],
    ),
}
