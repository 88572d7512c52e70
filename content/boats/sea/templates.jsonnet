// What the sky and the sea make copies of, and the materials that fade them all at once.
local looks = import 'looks.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';

local art = kit.sheet(import 'art.sheet');
local sky = kit.sheet(import 'common/sky.sheet');
local view(width) = { type: 'Game.Reusable.ObjectView', width: width, disableRenderer: true };

// A big cloud with a small one beside it; the pool gives each copy its own size and height.
local cloud = kit.template(kit.object('Cloud', [view(6)], [
  sky.object('cloud_puffy', order=looks.orders.clouds, sortingLayer='Sky', color=[1, 1, 1, 0.85], components=anim.idle.bob(0.12, 3.1)) { name: 'Puff' },
  sky.object('cloud_small', [2.3, -0.35], order=looks.orders.clouds + 1, sortingLayer='Sky', color=[1, 1, 1, 0.85], scale=0.8, components=anim.idle.bob(0.1, 2.3)) { name: 'Wisp' },
], scale=0.9), looks.cloud);

// A fifty-unit stretch of sky full of stars, some of which twinkle.
local starField(seed) =
  local random = kit.random(seed);
  kit.template(kit.object('Stars', children=kit.times(34, function(i)
    local big = random.chance(3 * i, 0.3);
    kit.object('Star', [
      kit.renderer(if big then 'common/sky#twinkle' else 'common/particles#dot', looks.orders.stars, 'Sky') { material: looks.starsMaterial },
      if big then anim.player(random.range(3 * i + 1, 1.6, 3.2), anim.pulse('.', 0.25)),
    ], position=[random.range(3 * i + 1, -25, 25), random.range(3 * i + 2, 0, 5.5)], scale=if big then random.range(i, 0.25, 0.45) else random.range(i, 0.12, 0.22)))), looks.starField(seed));

// A figure of stars joined by faint lines. Its stars twinkle until told to go.
local figure(name, points) = kit.template(kit.object(name, [{ type: 'ConstellationFade', endColor: '#ffffff66' }], [
  kit.object('Lines', render.line(points, width=0.06, color='#fff6dc', order=looks.orders.stars, sortingLayer='Sky') { gradient: [[0, '#ffffff00'], [1, '#ffffff00']] }),
] + [
  kit.object('Star', [
    art.renderer('figure_star', looks.orders.stars + 1, 'Sky'),
    anim.animator({
      Idle: anim.loop(2.4, anim.pulse('.', 0.18, phase=i / 5)) + anim.to('Gone', 'ShouldDisappear == true', fade=0.3),
      Gone: anim.once(1.2, anim.scale('.', [[0, 1], [1, 0]])) + anim.to('Idle', 'ShouldDisappear == false', fade=0.2),
    }, parameters={ ShouldDisappear: false }),
  ], position=points[i], scale=0.7)
  for i in std.range(0, std.length(points) - 1)
]), looks.figure(name));

local moon = kit.template(kit.object('Moon', [{ type: 'MoonController' }, anim.animator({
  Idle: anim.once(0.1, anim.scale('.', [[0, 0], [1, 0]])) + anim.to('Up', 'appear == true', fade=0),
  Up: anim.once(2, [anim.scale('.', [[0, 0], [0.6, 1.08], [1, 1]]), anim.move('.', y=[[0, -3], [1, 0]])]) + anim.next('Shine', fade=0),
  Shine: anim.loop(6, [anim.turn('.', anim.wave(4)), anim.pulse('Glow', 0.06)]) + anim.to('Down', 'appear == false', fade=0),
  Down: anim.once(1.5, [anim.scale('.', [[0, 1], [1, 0]]), anim.move('.', y=[[0, 0], [1, -3]])]) + anim.next('Idle', fade=0),
}, parameters={ appear: false })], [
  kit.object('Glow', kit.renderer('common/particles#glow', looks.orders.moon - 1, 'Sky', color=[1, 0.97, 0.8, 0.5]), scale=5),
  sky.object('moon', order=looks.orders.moon, sortingLayer='Sky', scale=0.9),
]), looks.moon);

local fireflies = kit.template(kit.object('FireFlies', [{ type: 'FireFliesController' }], [
  particles.system('Glimmer', particles.stream(9) + {
    sprites: ['boats/sea/art#firefly'], shape: 'Box', boxSize: [26, 3], startLifetime: [3, 5], startSpeed: [0.1, 0.4],
    wobble: 0.6, wobbleRate: 0.5, startSize: [0.35, 0.6], prewarm: true, sortingOrder: looks.orders.fireflies, sortingLayer: 'Far',
    colorOverLife: [[0, '#fff6a800'], [0.2, '#fff6a8'], [0.5, '#ffe680aa'], [0.8, '#fff6a8'], [1, '#fff6a800']],
  }),
]), looks.fireflies);

// A grey cloud that rains for a while, then rests.
local rain = kit.template(kit.object('RainCloud', [
  anim.player(5, anim.move('.', x=anim.wave(0.4))),
], [
  art.object('rain_cloud', order=looks.orders.clouds + 1, sortingLayer='Sky', scale=1.2, components=anim.idle.breathe(0.04)),
  particles.system('Rain', particles.stream(30) + {
    sprites: ['common/particles#drop'], shape: 'Line', radius: 2.2, direction: -90, spread: 4, startLifetime: [0.9, 1.2],
    startSpeed: [7, 8], startSize: [0.14, 0.22], startColor: '#dff4ff', sortingOrder: looks.orders.clouds, sortingLayer: 'Sky',
  }) { position: [0, -0.5] },
  kit.object('Patter', sound.ambience('rain', 0.35, range=30)),
  // Under it the sky greys, until the boat is out again.
  kit.object('Gloom', position=[0, 0, 9], components=[
    physics.boxAround([-5, -25, 10, 35], trigger=true),
    {
      type: 'Game.Games.Boats.ChangeSkyFade',
      _colors: { toColorTop: '#8c96c8', toColorMidTop: '#a4aed6', toColorMidBot: '#c2cbe6', tocolorBot: '#dde3f2', farIsland: '#a9b3d8' },
      _transition: 2.5,
    },
  ]),
], position=[0, 4.6]), looks.weather('rain'));

// A soft snow cloud that lets big flakes drift down over the boat, and pales the sky a little beneath it.
local snow = kit.template(kit.object('SnowCloud', [
  anim.player(6, anim.move('.', x=anim.wave(0.3))),
], [
  art.object('snow_cloud', order=looks.orders.clouds + 1, sortingLayer='Sky', scale=1.3, components=anim.idle.breathe(0.04)),
  particles.snow('Flakes', { radius: 3, rateOverTime: 14, sortingOrder: looks.orders.clouds, sortingLayer: 'Sky' }) { position: [0, -0.6] },
  kit.object('Hush', sound.ambience('wind', 0.2, range=30)),
  kit.object('Gloom', position=[0, 0, 9], components=[
    physics.boxAround([-5, -25, 10, 35], trigger=true),
    {
      type: 'Game.Games.Boats.ChangeSkyFade',
      _colors: { toColorTop: '#9fb8e0', toColorMidTop: '#bcd0ec', toColorMidBot: '#d8e6f6', tocolorBot: '#eef5fc', farIsland: '#c4d4ee' },
      _transition: 2.5,
    },
  ]),
], position=[0, 4.6]), looks.weather('snow'));

local rainbow = kit.template(kit.object('Rainbow', [anim.player(7, anim.fade('Arc', anim.wave(0.12, 0.7)))], [
  sky.object('rainbow', order=looks.orders.far, sortingLayer='Sky', name='Arc', color=[1, 1, 1, 0.7], scale=1.6),
], position=[0, 0.6]), looks.weather('rainbow'));

// A swell that runs through the sea now and then.
local wave = kit.template(kit.object('Swell', { type: 'Game.Games.Boats.Water.WaterWave', distance: -14, duration: 4, interval: 7, width: 2.5, velocity: 0.45 }), looks.wave);

// A small bubble from under a hull.
local bead = kit.template(kit.object('Bead', [{ type: 'Game.Games.Boats.Water.WaterBubble', startScale: 0.3 }], [
  art.object('bead', order=looks.orders.beads),
], active=false), looks.bead);

// A frog rows past the boat, waves to the hero, and rows off ahead.
local friend = kit.template(kit.object('Friend', [
  { type: 'CharacterOnBoat', _speed: 0.03, _initY: -1.15, _initZ: 0.5, _waitToGreet: 2.5 },
  anim.animator({
    Idle: anim.loop(1.2, [anim.turn('Oar', anim.wave(25)), anim.bob('Frog', 0.04)]) + anim.on('Greet', fade=0.1),
    Greet: anim.once(2.4, [anim.repeat(4, anim.turn('Frog/Hand', anim.wave(30))), anim.hop('Frog', 0.3, 0.1)])
           + anim.event(0.05, 'Play', part='Croak') + anim.next('Idle'),
  }),
  anim.idle.sway(3, 2.6),
], [
  kit.object('Frog', [], [
    art.object('frog', [-0.2, 0.15], looks.orders.friend, scale=0.8, components=anim.idle.breathe(0.04)) { name: 'Body' },
    art.object('frog_hand', [0.3, 0.35], looks.orders.friend + 1, scale=0.8, name='Hand'),
  ]),
  art.object('rowboat', [0, 0], looks.orders.friend + 2, scale=0.9, name='Hull'),
  kit.object('Oar', position=[1, 0.1]),
  kit.object('Croak', sound.source(sound.animal('frog'), volume=0.7)),
  particles.splash('Wash', { rateOverTime: 6, playOnEnable: true, looping: true, bursts: [], startSpeed: [1, 2], sortingOrder: looks.orders.friend + 3 }) { position: [-1.6, -0.3], scale: 0.4 },
], scale=1.1), looks.friend);

// Two sails far out, which bob on the horizon. They take the far islands' haze, which the day-night controller tints.
local seaArt = kit.sheet(import 'shell/menu/sea.sheet');
local farSail(position, alpha, scale, flipX, bob) = kit.object('far_sail', [
  seaArt.renderer('far_sail', looks.orders.far + 1, 'Far', [1, 1, 1, alpha], flipX) { material: looks.farMaterial },
  bob,
], position=position, scale=scale);
local farSails = kit.template(kit.object('FarSails', [], [
  farSail([-8, -0.15], 0.8, 0.45, false, anim.idle.bob(0.05, 3.3)),
  farSail([11, -0.1], 0.7, 0.35, true, anim.idle.bob(0.04, 2.7)),
]), looks.farSails);

[
  friend,
  farSails,
  kit.asset('Material', { shading: 'Plain', _Color: '#ffffff00' }, looks.starsMaterial),
  kit.asset('Material', { shading: 'Plain', _Color: looks.palettes.Morning.farIsland }, looks.farMaterial),
  moon,
  fireflies,
  rain,
  snow,
  rainbow,
  wave,
  bead,
  cloud,
] + [starField(seed) for seed in looks.starSeeds]
+ [figure(name, looks.figures[name]) for name in std.objectFields(looks.figures)]
+ (import 'life.libsonnet').templates
