// The sandy floor: pieces of it shuffled along the route, each with one of its looks, which says where islands stand.
// Near the ports a piece keeps its look but loses its play things and its island.
local layout = import 'layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local seaSheet = kit.sheet(import 'shell/menu/sea.sheet');
local order = layout.backSand + 2;
local spacing = 55;
local count = 18;

local spawn = kit.object('IslandSpawn', { type: 'IslandSpawn' });
local put(sheet, id, x, scale=1, life=[]) = sheet.object(id, [x, 0], order, scale=scale, components=life);

// A big bubble waits in the crater's mouth. The boat that passes over wakes it; it rises, catches the boat and carries
// it up into the air.
local vent = kit.object('Entertainment', [
  { type: 'Game.Games.Boats.Water.DisableOverlappingObject', _startPoint: 'Left', _endPoint: 'Right' },
  // It stirs and fizzes harder while the boat is over it.
  anim.animator({
    Idle: anim.state() + anim.to('Stir', 'Near == true', fade=0.1),
    Stir: anim.loop(0.6, anim.scale('Crater', x=anim.wave(0.06, 1), y=anim.wave(-0.08, 1))) + anim.to('Idle', 'Near == false', fade=0.2),
  }),
], [
  put(art, 'crater', 0, 1.1) { name: 'Crater' },
  // A boat on its way wakes the bubble a second before it is over the crater.
  kit.object('Wake', position=[0, 0, 9], components=[
    physics.boxAround([-13, 0, 11, 9], trigger=true),
    { type: 'Game.Games.Boats.CraterBubble', _bubble: '../Rise/Bubble' },
    { type: 'BoatCollisionDetector', _particles: ['Stirred'], parameterName: 'Near', _animator: '..' },
  ]),
  particles.bubbles('Stirred', { rateOverTime: 14, sortingOrder: order + 1, startSpeed: [2, 3] }) { position: [0, 0.1] },
  kit.object('Rise', position=[0, layout.waterLine - 1.2 - layout.sand], children=kit.object('Bubble', position=[0, -(layout.waterLine - 1.2 - layout.sand) + 0.2], scale=0, components=[
    physics.circle(0.7, trigger=true) { enabled: false },
    {
      type: 'Game.Games.Boats.Bubble',
      _bubble: 'Film',
      _particleExplosion: 'Burst',
      bubbleEnter: sound.clip('bubbles'),
      bubbleExit: sound.clip('pop_balloon'),
      _time: 3,
    },
  ], children=[
    kit.object('Film', [art.renderer('catch_bubble', layout.frontWater - 1), anim.idle.breathe(0.05, 1.3)], scale=0.47),
    particles.bubbles('Burst', particles.burst(26) + { shape: 'Ring', radius: 0.8, spread: 360, startSpeed: [2, 5], drag: 2, startLifetime: [0.5, 0.9], sortingOrder: layout.frontWater + 1 }),
  ])),
  particles.bubbles('Fizz', { rateOverTime: 2, sortingOrder: order + 1 }) { position: [0, 0.1] },
  kit.object('Left', position=[-4, 0]),
  kit.object('Right', position=[4, 0]),
]);

local glowing = kit.object('Entertainment', { type: 'Kivo.Boats.Underwater.Luminance', _spriteRenderers: ['Glow0', 'Glow1', 'Glow2'], _hsvValue: 1, _luminanceDuration: 1.4 }, [
  parts.object('coral_fan', [-1.6, 0], order + 1, name='Glow0', color='#d9a0ff', scale=0.8),
  parts.object('coral', [1.4, 0], order + 1, name='Glow1', color='#c58cff', scale=0.7),
  parts.object('coral_fan', [3.2, 0], order + 1, name='Glow2', color='#ff9fd6', scale=0.55),
]);

local sparkling = kit.object('Entertainment', [], [
  particles.sparkle('Glints', { radius: 0.5, rateOverTime: 3, sortingOrder: order + 1 }) { position: [2.3, 0.5] },
]);

local looks = [
  kit.object('Garden', [], [
    put(parts, 'weed', -3.5, 1.1, anim.idle.sway(5, 3.4)),
    put(parts, 'coral', -1.4, 0.9, anim.idle.sway(3, 4.1)),
    put(art, 'shell_spiral', 1.3, 0.7),
    put(art, 'rock_small', 2.8),
    put(parts, 'weed', 4.4, 0.8, anim.idle.sway(6, 2.9)),
    put(art, 'ripple_sand', 6.5, 0.8),
    spawn,
  ], active=false),
  kit.object('Reef', [], [
    put(art, 'rock_big', -3.2, 1),
    put(parts, 'weed', -1.9, 1.2, anim.idle.sway(5, 3.1)),
    put(seaSheet, 'starfish', 0.5, 0.6),
    put(parts, 'pebbles', 5.4, 0.9),
    glowing,
    spawn,
  ], active=false),
  kit.object('Vent', [], [
    put(art, 'rock_small', -3.6, 0.9),
    put(parts, 'weed', 3.2, 1, anim.idle.sway(5, 3.7)),
    put(art, 'shell_spiral', 4.6, 0.5),
    vent,
    spawn,
  ], active=false),
  kit.object('Treasure', [], [
    put(art, 'anchor', -3.2, 0.9),
    put(art, 'amphora', -0.6, 0.8),
    put(art, 'chest_small', 2.3, 0.9),
    put(parts, 'weed', 4.2, 0.9, anim.idle.sway(4, 3.3)),
    sparkling,
    spawn,
  ], active=false),
];

local piece(i) = kit.object('Piece' + i, { type: 'ChangeDecoration', decoration: [each.name for each in looks] }, looks, position=[20 + spacing * i, 0]);

{
  pieces: kit.object('Floor', { type: 'RandomSandGenerator', _intervalSand: ['Piece' + i for i in std.range(0, count - 1)] }, kit.times(count, piece), position=[0, layout.sand]),
}
