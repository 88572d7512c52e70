// The snowy town's road: gingerbread houses and lamps behind it, a frozen lake, a wooden bridge, and Santa, his elves,
// penguins, children in the snow and a giant cake on it. Its name holds City_Christmas, so the wheels plough grooves.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local t = import 'cars/track/track.libsonnet';
local town = (import 'cars/christmas1/menu/island.libsonnet').things;

local art = kit.sheet(import 'cars/christmas1/track/kit.sheet');
local f = t.features;
local z = t.layers;
local look = t.look {
  road: art.sprite('snow_road'),
  turf: art.sprite('snow_turf'),
  soil: art.sprite('snow_soil'),
  verge: '#f2f9ff',
  hills: ['#e3eefa', '#cfe3f3'],
  sky: ['#f0f9ff', '#7fcaf2'],
  festive: ['#ffe6f0', '#8fc8ff'],
  flying: t.skyThings(8),
};
local piece(name, parts, scenery, play) = t.piece('Christmas', name, parts, scenery, play, look);
local land = ['#f7fbff', '#deedf8'];

// A thing at `x` on a level road, raised onto the road wherever its piece has taken it.
local onRoad(thing, x, y=0) = thing { position: [x, y, std.get(thing, 'position', [0, 0, 0])[2]] } + {
  onPiece(road):: thing { position: [x, road.heightAt(x) + y, std.get(thing, 'position', [0, 0, 0])[2]] },
};
// A zone that calls its actions once, as the car first comes into it.
local once(name, x, actions, width=2) = kit.object(name, position=[x, 0], components=[
  physics.box([width, 40], [0, 20], trigger=true),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: actions + kit.setActive('.', false) },
]);

// ---- Scenery: soft, with no outline ---------------------------------------------------------------------------------

// A negative size mirrors a thing, and leaves it standing.
local mirrorable(s) = { scale: [s, std.abs(s), 1] };
local pine(x, y, s) = art.rig('pine', { pine: { components: anim.idle.sway(1.2, 4.5) } }, [x, y]) + mirrorable(s);
local house(x, y, s) = art.rig('house', { house_windows: { components: anim.idle.pulse(0.05, 2.4) } }, [x, y]) + mirrorable(s);
local workshop(x, y, s) = art.rig('workshop', { workshop_windows: { components: anim.idle.pulse(0.05, 2) } }, [x, y]) + mirrorable(s);
local snowman(x, y, s) = art.rig('snowman', { snowman_head: { components: anim.idle.sway(4, 3) } }, [x, y]) + mirrorable(s);
local lamp(x, y, s) = art.rig('lamp', { lamp_light: { components: anim.idle.pulse(0.1, 1.6) } }, [x, y]) + mirrorable(s);

local street(seed) = t.row(z.middle, -10, 210, 30, t.turn([
  function(x, y, s) house(x, y, 4 * s),
  function(x, y, s) pine(x, y, 3.6 * s),
  function(x, y, s) workshop(x, y, 3.4 * s),
  function(x, y, s) house(x, y, -3.6 * s),
  function(x, y, s) pine(x, y, 4.4 * s),
  function(x, y, s) snowman(x, y, 3 * s),
], seed) + [function(x, y, s) pine(x, y, 3 * s)], y=-4, land=land);
local forest(seed) = t.row(14, -10, 210, 18, t.turn([
  function(x, y, s) pine(x, y, 1.8 * s),
  function(x, y, s) pine(x, y, 1.4 * s),
  function(x, y, s) snowman(x, y, 1.3 * s),
  function(x, y, s) pine(x, y, 2 * s),
  function(x, y, s) lamp(x, y, 1.3 * s),
], seed) + [function(x, y, s) pine(x, y, 1.6 * s)], y=-2.5, land=land);
// The frozen lake behind the road, with skaters going round on it.
local lake(from, to) = kit.object('Lake', position=[0, -1.2, 9], components=render.ground([[from - 20, -4], [from, 0], [to, 0], [to + 20, -4]], -30, color='#bfe7fb', bottomColor='#9fd3ee'), children=[
  town.skater(from + (to - from) * (i + 0.5) / 3, 0.3, 2.6 * (if i % 2 == 0 then 1 else -1)) + { components+: [anim.idle.drift(6, 7 + i)] }
  for i in std.range(0, 2)
]);
// Lamps along the road, just behind the car; they follow it up a hill.
local lampsAlong(from, to, heightAt) = kit.object('Lamps', position=[0, 0, 2], children=[
  lamp(from + 26 * i, 0.2 + heightAt(from + 26 * i), 1.1) for i in std.range(0, std.floor((to - from) / 26)) if heightAt(from + 26 * i) > -0.2
]);
local lamps(from, to) = lampsAlong(from, to, function(x) 0) { onPiece(road):: lampsAlong(from, to, road.heightAt) };
// Snowdrifts in front of the road, with little firs and snowmen, low enough never to hide the car.
local snowFront(from, to, seed, y=-2.6) =
  local things = [
    function(x, y, s) pine(x, y, 0.45 * s),
    function(x, y, s) art.object('snow_tuft', position=[x, y], scale=1.4 * s),
    function(x, y, s) snowman(x, y, 0.45 * s),
    function(x, y, s) art.object('snow_tuft', position=[x, y], scale=1.1 * s),
    function(x, y, s) pine(x, y, 0.35 * s),
  ];
  local bed(row, spacing, size) = [
    kit.cycle(things, i + seed + row)(from + spacing * i + 2 * kit.random(seed + row).value(i), -2.2 * row, size * (1 + 0.3 * kit.random(seed + 1).value(i)))
    for i in std.range(0, std.floor((to - from) / spacing))
  ];
  kit.object('Front', position=[0, y, z.near], components=render.ground([[from - 26, -5], [from - 12, 0], [(from + to) / 2, 0.3], [to + 12, 0], [to + 26, -5]], -30, color='#ffffff', bottomColor='#e4f0fa'),
             children=bed(0, 6, 1) + [kit.object('Bed', position=[0, 0, -1.5], children=bed(1, 4.5, 0.85))]);

// ---- What the car meets ---------------------------------------------------------------------------------------------

// Santa waits up in the sky; as the car comes near he is let loose, flies beside it if it is fast, and away.
local santa(x, height=9) = [
  once('SantaCall', x - 40, kit.bind('Santa', 'EnableSanta')),
  onRoad(kit.object('Santa', position=[x, height, 1], components=[
    physics.box([6, 5], [0, 1.5], trigger=true),
    anim.animator({
      Idle: anim.loop(1.2, [anim.bob('santa/santa_reindeer', 0.12), anim.sway('santa/santa_body/santa_arm', 6)]) + anim.to('Wave', ['Tap', 'IdTap == 0']) + anim.to('Laugh', ['Tap', 'IdTap == 1']),
      Wave: anim.once(1.6, [anim.wiggle('santa/santa_body/santa_arm', 40), anim.hop('santa/santa_body', 0.2, 0.1)]) + anim.event(0.1, 'PlayRandomSound') + anim.event(0.95, 'DisablePlay') + anim.next('Idle'),
      Laugh: anim.once(1.8, [anim.shiver('santa/santa_body', 0.06, 8), anim.hop('.', 0.6, 0.15)]) + anim.event(0.1, 'PlayRandomSound') + anim.event(0.5, 'MoveOnTapFast') + anim.event(0.8, 'Slow') + anim.event(0.95, 'DisablePlay') + anim.next('Idle'),
    }, parameters={ Tap: 'trigger', IdTap: 'int' }) { enabled: false },
    { type: 'Roadvale.SantaController', speed: 1.2, maxSpeed: 20 },
    sound.sound(clips=['bell', 'common/voice/laugh', 'common/voice/laugh_2'], volume=0.7),
    sound.ambience('bell', 0.25, range=40),
  ], children=art.rig('santa') + { scale: 1.2 }), x, height),
];
local elf(x) = [
  once('ElfCall', x - 25, kit.bind('Elf', 'Enable')),
  onRoad(kit.object('Elf', position=[x, 0, 1.5], components=[
    physics.box([3, 4], [0, 2], trigger=true),
    anim.animator({
      Idle: anim.loop(0.5, [anim.bob('elf/elf_head', 0.05), anim.sway('elf/elf_arm', 10)]) + anim.to('Happy', 'Happy'),
      Happy: anim.once(1.2, [anim.hop('.', 0.8, 0.2), anim.wiggle('elf/elf_arm', 40)]) + anim.event(0.1, 'PlayRandomSound') + anim.next('Idle'),
    }, parameters={ Happy: 'trigger' }) { enabled: false },
    { type: 'Roadvale.ElfController', speed: 2.5 },
    sound.sound(clips=['common/voice/whee', 'common/voice/woohoo'], volume=0.7),
  ], children=art.rig('elf') + { scale: 1.1 }), x),
];
// Knocked flying by the car, spinning; it lands in the snow with a puff and a squawk, and stays there.
local penguin(x, voice=true) = [
  if voice then once('PenguinCall' + x, x - 30, kit.bind('Penguin' + x, 'EnableSound')),
  onRoad(kit.object('Penguin' + x, position=[x, 0.05, 0.5], components=[
    render.group(0, 'OverVehicle'),
    physics.body(2, { freezeRotation: true }),
    physics.polygon(art.outline('penguin'), fields={ friction: 0.5 }),
    anim.animator({
      Idle: anim.loop(1.1, [anim.sway('penguin/penguin_body', 5), anim.breathe('penguin/penguin_body', 0.04)]) + anim.to('Fly', 'isFly == true'),
      Fly: anim.loop(0.4, [anim.wiggle('penguin/penguin_body', 25)]) + anim.to('Idle', 'isFly == false'),
    }, parameters={ isFly: false }),
    { type: 'Roadvale.Penguin', particle: 'Puff', forceOnCollision: [22, 16], rotateAngle: 260 },
    { type: 'Roadvale.PenguinSounds', clips: sound.clips(['plop', 'boing', 'squeak', 'pop', 'common/animals/penguin']) },
  ], children=[
    art.rig('penguin'),
    kit.object('Feet', position=[0, 0.25], components=physics.circle(0.35, trigger=true)),
    particles.puff('Puff', { playOnEnable: false, startColor: '#ffffff', sortingOrder: 12 }),
  ]), x, 0.05),
];
// Children at play beside the road: they jump as the car comes, tumble as it passes, and then wander off.
local snowKid(x, dx, flip) = onRoad(kit.object('Kid', position=[x, 0, 2.5], scale=[flip, 1, 1], components=[
  physics.box([4, 30], [0, 10], trigger=true),
  { type: 'Roadvale.SnowKidsAnimation', jumpPoint: [0, 2.2], fallPoint: [0, 0], movePoint: [dx, -0.5], shouldRotate: true },
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'Jump'), colliderExit: kit.bind('.', 'Fall') + kit.bind('.', 'Move') },
  sound.sound(clips=['common/voice/giggle', 'common/voice/giggle_2', 'common/voice/whee'], volume=0.6),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomSound') },
], children=art.object('snow_kid', scale=1.05)), x);
// A giant cake on the road: cream splashes over the car and, as the cake springs back, into the driver's face, who
// licks it off.
local cake(x) = onRoad(kit.object('Cake', position=[x, 0, 0.8], components=[
  physics.box([3.2, 3], [0, 1.5], trigger=true),
  anim.animator({
    Idle: anim.state(),
    Tort: anim.once(0.8, [anim.squash('Picture', 0.35)]) + anim.event(0.3, 'PlayCakeAnimationHero') + anim.next('Idle'),
  }),
  { type: 'Roadvale.CakeSplash', splashRight: 'CreamRight', splashLeft: 'CreamLeft', cakeSound: sound.clip('splat') },
  { type: 'Roadvale.PlayCakeAnimation', cakeSound: sound.clip('common/voice/yum'), splashVol: 0.7 },
], children=[
  kit.object('Picture', children=art.object('cake', scale=1.2)),
  particles.splash('CreamRight', particles.driven + { startColor: [[0, '#ffffff'], [1, '#ffe0ef']], direction: 60, sortingOrder: 12 }) + { position: [0, 2.5] },
  particles.splash('CreamLeft', particles.driven + { startColor: [[0, '#ffffff'], [1, '#ffe0ef']], direction: 120, sortingOrder: 12 }) + { position: [0, 2.5] },
]), x);
// Pops as the car or a wheel touches it.
local gift(x, n) = [
  onRoad(kit.object('Gift' + n, position=[x, 0, 0.6], components=[
    physics.box([1.6, 1.6], [0, 0.8], trigger=true),
    { type: 'Roadvale.GiftExploding', explode: 'Pop' + n, soundFX: 'Pop' + n },
    anim.player(1.4, anim.breathe('gift', 0.05)),
  ], children=art.object('gift')), x),
  onRoad(kit.extend(particles.confetti('Pop' + n, { playOnEnable: false, sortingOrder: 14 }), [sound.source('pop_balloon', volume=0.7)]) + { position: [x, 1, 0.4] }, x, 1),
];
local cones(x) = onRoad(kit.object('Cones', position=[x, 0, 1.2], components=[
  physics.box([8, 6], [0, 3], trigger=true),
  { type: 'Roadvale.ConesFirework', ConeFirework: 'Cone0/Sparks', ConeFirework1: 'Cone1/Sparks', ConeFirework2: 'Cone2/Sparks', ConeFirework3: 'Cone3/Sparks', ConeSound: '.' },
  sound.source('firework_2', volume=0.6),
], children=[
  kit.object('Cone' + i, position=[-3 + 2 * i, 0], children=[
    art.object('candy_cone'),
    particles.stars('Sparks', particles.driven + { startSpeed: [6, 11], spread: 40, direction: 90, sortingOrder: 14 }) + { position: [0, 1.8] },
  ])
  for i in std.range(0, 3)
]), x);
// A wooden bridge over a frozen stream: it rumbles and puffs snow while the car is on it.
local bridge(x) = kit.object('Bridge', position=[x, 0, 0.3], components=[
  physics.box([10, 4], [0, 2], trigger=true),
  { type: 'Roadvale.BridgeParticlesController', _particles: ['Dust0', 'Dust1'], _audioClip: sound.clip('tumble_wood') },
], children=[
  art.object('bridge', position=[0, 0.12], order=6),
  kit.object('Stream', position=[0, -1.6, 0.5], components=render.blob([[-5, 0.4], [5, 0.4], [4.6, -0.6], [-4.6, -0.6]], color='#bfe7fb')),
  particles.snow('Dust0', { rateOverTime: 12, emissionEnabled: false, startColor: '#ffffff', sortingOrder: 12 }) + { position: [-3, 0.2] },
  particles.snow('Dust1', { rateOverTime: 12, emissionEnabled: false, startColor: '#ffffff', sortingOrder: 12 }) + { position: [3, 0.2] },
]);
// Snow falls from its branches as a fast wheel goes under it.
local snowyTree(x) = onRoad(kit.object('SnowyTree', position=[x, 0, 1.8], components=[
  physics.box([5, 8], [0, 3], trigger=true),
  { type: 'Roadvale.TreeLeafFall', leaf: 'Flakes', offset: [0, 3.4, -0.5], delay: 1.5 },
], children=[
  art.rig('snowy_tree', { snowy_crown: { components: anim.idle.sway(1.5, 3.2) } }) + { scale: 1.1 },
  particles.leaves('Flakes', { playOnEnable: false, sprites: particles.pictures(['snowflake']), startColor: '#ffffff', sortingOrder: 14 }),
]), x);
// The ice of the lake cracks in three steps under the car, and no further.
local ice(x) = [
  onRoad(kit.object('Ice', position=[x, 0.02, -0.1], children=art.object('ice_patch', order=5, scale=[2, 1])), x, 0.02),
  onRoad(kit.object('Crack', position=[x, 0.04, -0.2], components=[
    anim.animator({
      Idle: anim.once(0.1, anim.hide(['Step1', 'Step2', 'Step3'])) + anim.to('One', 'crack1'),
      One: anim.once(0.4, [anim.show('Step1'), anim.hide(['Step2', 'Step3']), anim.pop('Step1')]) + anim.to('Two', 'crack2'),
      Two: anim.once(0.4, [anim.show(['Step1', 'Step2']), anim.hide('Step3'), anim.pop('Step2')]) + anim.to('Three', 'crack3'),
      Three: anim.once(0.4, [anim.show(['Step1', 'Step2', 'Step3']), anim.pop('Step3')]),
    }, parameters={ crack1: 'trigger', crack2: 'trigger', crack3: 'trigger' }),
    { type: 'Roadvale.CrackAnimation' },
    sound.sound('ice_crack', volume=0.7),
  ], children=[
    kit.object('Step1', children=art.object('crack_1', order=6, scale=1.6)),
    kit.object('Step2', children=art.object('crack_2', order=6, scale=1.6)),
    kit.object('Step3', children=art.object('crack_3', order=6, scale=1.6)),
  ]), x, 0.04),
  [once('CrackAt' + i, x - 6 + 4 * i, kit.bind('Crack', 'SetIntAnimation', i) + kit.bind('Crack', 'PlaySound')) for i in [1, 2, 3]],
];
// A penguin pulls a little cart, on wheels or on skis, like the car that comes.
local cart(x) = onRoad(kit.object('Cart', position=[x, 0, 2.2], components=[
  { type: 'Roadvale.SkiingOrWheelLoader', loadObjects: [
    { pullingContainer: 'Under', wheel: 'Wheels', skiing: 'Skis' },
  ] },
  anim.idle.drift(1.5, 5),
], children=[
  art.object('cart', position=[0, 0.44]),
  art.rig('penguin', { penguin_body: { components: anim.idle.sway(8, 0.8) } }, [3.4, 0]) + { scale: 0.8 },
  kit.object('Under', position=[0, 0.44], scale=1 / 60),
  // At the container's scale of 1/60, as the skis are set.
  kit.object('Wheels', active=false, scale=60, children=[art.object('cart_wheel', position=[-1, 0]), art.object('cart_wheel', position=[1, 0])]) + { position: [0, 0] },
  kit.object('Skis', active=false, children=art.object('cart_skis', position=[0, 0.3])),
]), x);
local snowball(x) = onRoad(kit.object('Snowball', tag='Dragable', position=[x, 1.1, 0], components=[
  physics.body(1.2, { angularDrag: 0.4 }),
  physics.circle(1, fields={ friction: 0.8, bounce: 0.25 }),
  art.renderer('snowball', order=4),
  { type: 'Roadvale.Basketball' },
  sound.source('knock_rubber', volume=0.6),
  { type: 'Roadvale.SoundOnCollision', pitchLow: 0.8, pitchTop: 1.2 },
]), x, 1.1);

local pieces = [
  piece('Village', [f.rise(62, 3), f.rise(165, 1)], [
    [street(0), lamps(0, 200), snowFront(0, 200, 1)],
    [forest(1), street(3)],
  ], [
    [santa(110), t.stars(52, 6, 3), gift(170, 0)],
    [t.stars(120, 4, 5), gift(40, 1), gift(46, 2), t.sign(170)],
  ]),
  piece('Lake', [f.level(20, 120), f.rise(165, 1)], [
    [lake(30, 150), forest(2)],
    [lake(20, 140), street(1)],
  ], [
    [ice(95), t.stars(90, 3, 4), penguin(140, false)],
    [ice(80), t.stars(160, 4, 3), snowball(120)],
  ]),
  piece('Penguins', [f.jump(55, 2.2), f.level(90, 110), f.rise(158, 1.2)], [
    [forest(3), snowFront(90, 200, 3)],
    [street(2), lamps(100, 200)],
  ], [
    [penguin(100), penguin(110, false), t.stars(62, 6.5, 3, 5)],
    [penguin(30), t.boostArea(90), t.stars(150, 4.5, 3)],
  ]),
  piece('Bakery', [f.rise(62, 3), f.rise(162, -1)], [
    [street(4), lamps(0, 200)],
    [forest(0), snowFront(0, 200, 5)],
  ], [
    [cake(110), t.stars(40, 5.5, 3), gift(170, 3)],
    [cake(80), t.stars(148, 2, 4)],
  ]),
  piece('Bridge', [f.rise(45, 1.5), f.level(90, 110), f.rise(160, 1.2)], [
    [forest(4), street(5)],
    [street(0), lamps(80, 200)],
  ], [
    [bridge(100), t.stars(98, 3, 4), elf(150)],
    [bridge(100), t.stars(32, 4.5, 3), snowyTree(150)],
  ]),
  piece('Elves', [f.rise(42, -1.2), f.level(85, 100), f.rise(150, 1.8)], [
    [street(1), snowFront(0, 120, 2)],
    [forest(2)],
  ], [
    [elf(60), t.stars(140, 5, 3, 5), snowyTree(100)],
    [snowyTree(50), snowyTree(90), t.stars(140, 5, 3, 5)],
  ]),
  piece('Snowballs', [f.rise(62, 3), f.rise(162, -1)], [
    [forest(1), lamps(0, 120)],
    [street(2)],
  ], [
    [snowKid(20, -8, 1), snowKid(26, 6, -1), snowball(100), t.stars(46, 5.5, 3)],
    [snowKid(110, -6, 1), snowKid(160, 8, -1), t.stars(144, 2, 4)],
  ]),
  piece('Cones', [f.rise(45, 1.5), f.level(90, 105), f.rise(150, 1.8)], [
    [street(3), snowFront(140, 200, 4)],
    [forest(0), lamps(0, 200)],
  ], [
    [cones(100), t.stars(58, 4.5, 3, 5), t.stars(128, 4.5, 3)],
    [cones(92), t.boostArea(20), t.stars(128, 4.5, 3)],
  ]),
  piece('Sledding', [f.rise(75, 4), f.rise(172, 0.6)], [
    [forest(4), street(4)],
    [street(5), lamps(0, 200)],
  ], [
    [cart(160), t.stars(46, 6.5, 3), t.wideView(20, 90)],
    [cart(20), santa(140, 10), t.stars(48, 6.5, 3), t.wideView(20, 90)],
  ]),
  piece('Workshop', [f.rise(36, 1), f.level(75, 100), f.jump(120, 2.2)], [
    [street(5), snowFront(0, 90, 6)],
    [forest(3), lamps(0, 100)],
  ], [
    [gift(60, 4), gift(64, 5), t.stars(126, 6.5, 3, 5), cones(180)],
    [penguin(60), t.boostArea(95), t.stars(126, 6.5, 3, 5)],
  ]),
];

// The snow falls all along the road, from high over the car.
local snowfall = kit.object('Snowfall', [{ type: 'Roadvale.SnowFollow' }], children=[
  // The flakes move with the emitter, or they would fall far behind a car at speed and the road would have none.
  particles.snow('Flakes', {
    space: 'Local', rateOverTime: 120, prewarm: true, shape: 'Box', boxSize: [160, 1], direction: -90, spread: 20, startLifetime: [15, 19], startSpeed: [4, 5.5],
    wobble: 0.6, wobbleRate: 0.4,
    sprites: particles.pictures(['snowflake', 'dot']), startSize: [0.3, 0.7], startColor: '#ffffff', maxParticles: 1600, sortingOrder: 30,
  }) + { position: [0, 0, -2] },
]);
// What Santa flies beside: a point above and ahead of the car.
local followPoint = kit.object('FollowPoint', { type: 'Roadvale.FollowPoint', followPoint: 'Spot' }, position=[-40, 2.5], children=[
  kit.object('Spot', position=[3, 7.5, 1]),
]);

local scene = t.track('Christmas', 'City_Christmas', pieces, look, 'cars/christmas1/tune',
                      startScenery=[street(0), snowFront(-90, 0, 2)],
                      finishScenery=[street(2), snowFront(-10, 200, 4)]);
scene { objects+: [snowfall, followPoint] }
