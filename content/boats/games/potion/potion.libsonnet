// The professor's potion island: a badger professor at a copper boiler thinks of a recipe of two ingredients, and four
// shelves of a rack always offer some. A tapped ingredient (or one let go over the boiler) jumps in; after two the fire
// roars, and a second later a gift jumps out onto the island: a treat when they were the recipe's, a bit of junk when
// they were not. The gift is cargo like any other, for the hero in the boat or the hold.
local kinds = import 'boats/cargo/kinds.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';

local art = kit.sheet(import 'island.sheet');
local things = kit.sheet(import 'ingredients.sheet');
local parts = kit.sheet(import 'parts.sheet');
local food = kit.sheet(import 'boats/cargo/food.sheet');

local space = 'Boats.MiniGame.PotionRecipeMiniGame.';
local orders = route.orders;
local voice(name) = 'boats/games/potion/professor/' + name;

// Each ingredient: its type, its picture, whether the hero eats it, and its sound.
local ingredients = [
  { type: 'BatWing', sheet: things, id: 'bat_wing', eatable: false, sound: 'flap' },
  { type: 'Broccoli', sheet: things, id: 'broccoli', eatable: true, sound: 'pop' },
  { type: 'Cake', sheet: things, id: 'cake', eatable: true, sound: 'jelly' },
  { type: 'Candy', sheet: food, id: 'candy', eatable: true, sound: 'pop_2' },
  { type: 'Cheese', sheet: food, id: 'cheese', eatable: true, sound: 'squeak' },
  { type: 'FishBone', sheet: things, id: 'fish_bone', eatable: false, sound: 'knock_tin' },
  { type: 'Mushroom', sheet: things, id: 'mushroom', eatable: true, sound: 'boing_2' },
];
local picture(ingredient, order=null) = ingredient.sheet.object(ingredient.id, order=order, name='Picture');
local address(ingredient) = 'boats/games/potion/' + ingredient.type;

// What the boiler gives: treats for the recipe, junk for anything else.
local edible = ['cupcake', 'lollipop', 'strawberry', 'doughnut', 'ice_cream', 'apple'];
local inedible = ['key', 'bottle', 'lantern', 'duck', 'ball'];

local mouth = kit.add(art.place('Pot'), [0, 1.18]);  // the middle of the boiler's rim
local bubbleAt = [-1.3, 7.2];

// The recipe's two slots, each with a picture of every ingredient, drawn by chance.
local generator(name, slot) = kit.object(name, [{ type: space + 'PotionObjectGenerator', _parent: '../Bubble', _objectShowPosition: '../Bubble/' + slot }], [
  kit.object(name + '_' + ingredient.type, [
    { type: space + 'RecipeIngredient', _ingredientType: ingredient.type, _spawnScale: [0.78, 0.78, 1], _duration: 0.45 },
    anim.player(2.4, anim.sway('Picture', 5)),
  ], picture(ingredient, orders.front + 2), active=false)
  for ingredient in ingredients
]);

local bubble = kit.object('Bubble', [
  { type: space + 'ThoughtBubbleRecipe', _plusSignSprites: ['Plus', 'Plus/Shine'], _bubbleSprites: ['.', 'PuffBig', 'PuffSmall'], _durationFade: 0.4 },
  parts.renderer('thought', orders.front, color=[1, 1, 1, 0]),
  anim.idle.bob(0.08),
], [
  parts.object('puff', [-1.3, -1.6], orders.front, name='PuffBig', color=[1, 1, 1, 0], scale=0.8),
  parts.object('puff', [-1.75, -2.1], orders.front, name='PuffSmall', color=[1, 1, 1, 0], scale=0.5),
  parts.object('plus', [0, 0.05], orders.front + 1, name='Plus', color=[1, 1, 1, 0], scale=0.8,
               children=parts.object('plus_shine', [0, 0], orders.front + 1, name='Shine', color=[1, 1, 1, 0])),
  kit.object('SlotLeft', position=[-1.25, 0.05]),
  kit.object('SlotRight', position=[1.25, 0.05]),
], position=bubbleAt, scale=0.85, active=false);

local reaction(seconds, tracks, trigger, voiceOf, fade=0.1) = anim.once(seconds, tracks) + anim.on(trigger, fade) + anim.event(0.05, 'PlaySoundForAnimation', voiceOf) + anim.next('Idle', fade=0.25);

// The professor's moods. "Stalk" holds him watching a carried ingredient, "WintsSpeed" is how lively his idle is.
local professorStates = {
  Idle: anim.loop(4, [
    anim.breathe('Figure', 0.025, 2), anim.sway('Head', 3), anim.sway('ArmLeft', 6, 2), anim.sway('ArmRight', 4, 2, 0.3),
    anim.sway('Hat', 4, 2, 0.2), anim.sway('Tail', 12, 2), anim.blink(['OpenLeft', 'OpenRight'], span=0.05),
  ]) + anim.speed(1, 'WintsSpeed') + anim.to('Watching', 'Stalk == true', fade=0.2),
  Watching: anim.loop(1.6, [anim.turn('Head', [[0, 8], [0.5, 11], [1, 8]]), anim.turn('Figure', [[0, 3], [0.5, 4], [1, 3]]), anim.turn('ArmRight', [[0, -10], [1, -10]])])
            + anim.event(0.1, 'PlaySoundForAnimation', 'Finding') + anim.to('Idle', 'Stalk == false', fade=0.25),
  Greeting: reaction(1.8, [anim.sway('ArmLeft', 28, 4), anim.turn('Head', [0, 8, 8, 8, 0]), anim.during(0, 0.45, anim.hop('Figure', 0.4)), anim.wiggle('Hat', 8)], 'OpenIsland', 'Hello'),
  ForThrow: reaction(1.1, [anim.turn('ArmLeft', [0, -40, -40, 0]), anim.turn('ArmRight', [0, 60, 60, 0]), anim.squash('Figure', 0.12), anim.turn('Head', [0, -6, 0])], 'Throw', 'ForThrow'),
  Surprised: reaction(1.6, [anim.during(0, 0.5, anim.hop('Figure', 0.7)), anim.turn('ArmLeft', [0, 20, 24, 0]), anim.turn('ArmRight', [0, 50, 40, 0]), anim.wiggle('Hat', 14),
                            anim.hide('OpenLeft'), anim.hide('OpenRight'), anim.show('HappyLeft'), anim.show('HappyRight'), anim.hide('Smile'), anim.show('Laugh')], 'Surprised', 'Happy')
             + anim.event(0.2, 'Play', part='Hearts'),
  Sad: reaction(1.8, [anim.turn('Head', [0, -12, -12, -10, 0]), anim.move('Head', y=[0, -0.08, -0.08, 0]), anim.turn('ArmLeft', [0, -30, -30, 0]), anim.turn('Hat', [0, -10, -10, 0])], 'Sad', 'Sad'),
  Stirring: reaction(1.2, [anim.turn('Figure', [0, -5, 5, -5, 0]), anim.turn('ArmRight', [0, 30, -10, 30, 0]), anim.squash('Figure', 0.05)], 'StrongBoil', 'Reading'),
  Chatting: reaction(1.2, [anim.squash('Figure', 0.1), anim.wiggle('Head', 8), anim.sway('ArmLeft', 18, 2)], 'Tap', 'Talking', fade=0.05),
};
local professorController = anim.controller(professorStates, parameters={
  OpenIsland: 'trigger', Throw: 'trigger', Surprised: 'trigger', Sad: 'trigger', StrongBoil: 'trigger', Tap: 'trigger', WintsSpeed: 1.0, Stalk: false,
});

local sides = ['Left', 'Right'];
local professor = {
  local top = 4.5,
  components: [
    anim.use(professorController),
    { type: space + 'PotionRecipeAnimations', _animator: '.', _eyeSpeed: 6, _eyes: [{ eyeParent: 'Open' + side, eye: 'Pupil' + side, radiusOfMovement: 0.06 } for side in sides] },
    {
      type: space + 'CustomSoundsPotionRecipe',
      _source: '.',
      _back: [voice('back'), voice('back_2')],
      _finding: [voice('finding'), voice('finding_2')],
      _forThrow: [voice('for_throw'), voice('for_throw_2')],
      _happy: [voice('happy'), voice('happy_2')],
      _hello: [voice('hello'), voice('hello_2')],
      _reading: [voice('reading'), voice('reading_2')],
      _surprised: [voice('surprised'), voice('surprised_2')],
      _sad: [voice('sad'), voice('sad_2')],
      _talking: [voice('talking'), voice('talking_2')],
    },
    sound.source(),
    physics.box([2.2, top], [0, top / 2], trigger=true),
    { type: 'InteractiveObject', _states: ['Tap'] },
  ],
  children: particles.hearts('Hearts') { position: [0, top] },
};

local shelf(id, index) = {
  position: art.part(id).position + [-0.05],
  scale: [route.goodsScale, route.goodsScale, 1],
  components: [
    {
      type: space + 'IngredientOnShelf',
      _prefabs: ['@' + address(ingredient) for ingredient in ingredients],
      _boilerJumpPosition: '../../Potion/Boiler/Mouth',
      _sound: '.',
      _shakeDuration: 1,
      _hiddenOrder: orders.goods,
      _onShelfOrder: orders.goods,
      _onShelfRotation: -6 + 4 * index,
    },
    sound.sound(clips=['pop', 'pop_2', 'pop_3']) { enabled: false },  // heard while the island is open
  ],
};
local shelves = ['ShelfA', 'ShelfB', 'ShelfC', 'ShelfD'];

local game = kit.object('Potion', [
  { type: space + 'RecipeIngredientsSupplier', _shelves: ['../Scenery/' + id for id in shelves] },
], [
  kit.object('Boiler', [
    physics.box([3.4, 1.6], [0, 0.5], trigger=true),
    {
      type: space + 'PotionRecipeGameManager',
      _collider: '.',
      _recipeGenerators: ['../Recipe1', '../Recipe2'],
      _edibleGifts: ['@' + kinds.address(kind) for kind in edible],
      _inEdibleGifts: ['@' + kinds.address(kind) for kind in inedible],
      _giftBeforeJumpPosition: [0, -0.5, 0],
      _giftJumpPosition: [-4.8 - mouth[0], 1.6 - mouth[1], -0.5],
      _jumpDuration: 1.4,
      _jumpPower: 3,
      _giftScale: [0.9, 0.9, 1],
      _thoughtBubble: '../Bubble',
      _jumpToBoilerPosition: 'Mouth',
      _particlesController: '../Steam',
      _onBoilerEnter: kit.bind('.', 'PlaySoundClip', 0),
      _onGiftGenerationStart: kit.bind('../../Scenery/Islander', 'StrongBoiling') + kit.bind('.', 'PlaySoundClip', 1),
      _onGiftGenerationEnd: kit.bind('../../Scenery/Islander', 'ForThrowProfessor') + kit.bind('.', 'PlaySoundClip', 2) + kit.bind('Puff', 'Play'),
      _onGiftJumpEnd: kit.bind('../../Scenery/Islander', 'OnGiftReaction'),
    },
    sound.sound(clips=['splash_small', 'bubbles', 'pop_cork']),
  ], [
    kit.object('Mouth', position=[0, -0.3]),
    particles.puff('Puff', { sortingOrder: orders.front, startColor: '#c9f5a0' }) { position: [0, 0.2] },
  ], position=mouth, layer='CargoZone', active=false),
  kit.object('Steam', [{
    type: space + 'ParticlesController',
    _boiling: 'Boiling',
    _flying: 'Flying',
    _fire: 'Fire',
    _leftPlatform: 'LeftFlask',
    _rightPlatform: 'RightFlask',
    _splash: 'Splash',
  }], [
    particles.bubbles('Boiling', { sortingOrder: orders.land + 1, shape: 'Line', radius: 1.2, startColor: [[0, '#c9f5a0'], [1, '#9be36a']], rateOverTime: 6, startSpeed: [0.5, 1], startLifetime: [0.6, 1.2] }) { position: mouth },
    particles.sparkle('Flying', { sortingOrder: orders.front, radius: 0.5, rateOverTime: 5, velocityY: 1.2, startColor: [[0, '#fff6dc'], [1, '#c9f5a0']] }) { position: kit.add(mouth, [0, 0.5]) },
    particles.fire('Fire', { sortingOrder: orders.land - 1, radius: 0.5, rateOverTime: 50, startSize: [0.2, 0.35] }) { position: kit.add(art.place('Fire'), [0, 0.1]) },
    particles.bubbles('LeftFlask', { sortingOrder: orders.land + 1, radius: 0.08, rateOverTime: 1.5, startSize: [0.12, 0.3], startColor: '#ffc2dc' }) { position: kit.add(art.place('FlaskLeft'), [0, 1.45]) },
    particles.bubbles('RightFlask', { sortingOrder: orders.land + 1, radius: 0.08, rateOverTime: 1.2, startSize: [0.12, 0.28], startColor: '#ffe680' }) { position: kit.add(art.place('FlaskRight'), [0, 1.5]) },
    particles.splash('Splash', { sortingOrder: orders.front, startColor: [[0, '#c9f5a0'], [1, '#9be36a']] }) { position: kit.add(mouth, [0, 0.1]) },
  ]),
  generator('Recipe1', 'SlotLeft'),
  generator('Recipe2', 'SlotRight'),
  bubble,
], position=[0, 0, -0.3]);

{
  // The templates of the ingredients, for the shelves.
  templates:: [
    kit.template(kinds.thing(ingredient.type, picture(ingredient), ingredient.eatable, { sound: ingredient.sound }, drag={
      type: space + 'PotionIngredient',
      _ingredientType: ingredient.type,
      _durationToBoiler: 0.6,
    }), address(ingredient))
    for ingredient in ingredients
  ],

  island(name)::
    route.island(
      name,
      art,
      voice=voice('hello'),
      goods={},
      toys={
        Observatory: { sound: 'magic', idle: anim.loop(5, anim.sway('.', 0.6)), tapped: anim.once(0.9, [anim.squash('.', 0.05), anim.wiggle('.', 2)]), burst: particles.stars('Stars') { position: [-0.1, 6.6] } },
        FlaskLeft: { sound: 'bubble', idle: anim.loop(2, anim.breathe('.', 0.03)), tapped: anim.once(0.7, [anim.squash('.', 0.2), anim.wiggle('.', 8)]), burst: particles.bubbles('Blubs', particles.burst(8)) { position: [0, 1.4] } },
        FlaskRight: { sound: 'bubble_2', idle: anim.loop(2.4, anim.breathe('.', 0.03)), tapped: anim.once(0.7, [anim.squash('.', 0.2), anim.wiggle('.', 8)]), burst: particles.twinkle('Glint') { position: [0, 1.4] } },
        Rack: { sound: 'knock_wood', tapped: anim.once(0.7, [anim.squash('.', 0.04), anim.wiggle('.', 1.5)]), burst: particles.twinkle('Glint') { position: [0, 3.9] } },
        Pot: { sound: 'bubbles', idle: anim.loop(3, anim.breathe('.', 0.015)), tapped: anim.once(0.8, [anim.squash('.', 0.06), anim.wiggle('.', 2)]), burst: particles.bubbles('Blub', particles.burst(10) + { radius: 1.2, startColor: '#c9f5a0' }) { position: [0, 1.4] } },
        Fire: { sound: 'fire', idle: anim.loop(0.8, anim.scale('.', y=anim.wave(0.08, 1))), tapped: anim.once(0.6, anim.squash('.', 0.3)), burst: particles.sparkle('Sparks', particles.burst(14)) { position: [0, 0.6] } },
      },
      parts={
        Islander: professor,
        Glasses: { order: orders.goods },
      } + { [shelves[i]]: shelf(shelves[i], i) for i in std.range(0, 3) },
      ground=1.15,
      foot=['#8a6cc8', '#6c52a8'],
      children=[game],
      greeting=null,  // he greets from his game as the island opens
      onOpen=kit.setActive('Potion/Boiler', true) + kit.bind('Potion', 'ToggleShelfSounds', true) + kit.bind('Potion/Boiler', 'OnIslandOpen') + kit.bind('Potion/Steam', 'OnOpen')
             + kit.bind('Scenery/Islander', 'OnOpenIslandAnimator') + kit.bind('Potion/Steam', 'ToggleStrongBoiling', false),
      onClose=kit.bind('Potion', 'ToggleShelfSounds', false) + kit.bind('Potion/Boiler', 'OnIslandClose') + kit.bind('Potion/Steam', 'OnClose') + kit.bind('Scenery/Islander', 'OnCloseIslandAnimator')
              + kit.bind('Scenery/Islander', 'PlaySoundForAnimation', 'Back') + kit.setActive('Potion/Boiler', false),
    ),
}
