// Roadside props that answer the car, for any island's road. Each is placed as on a level road at its x; the track kit
// raises it to the road's height there once its piece is known.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local art = kit.sheet(import 'cars/track/kit.sheet');

// A zone across the road that calls its actions once, as the car first comes into it.
local onceZone(name, x, actions) = kit.object(name, position=[x, 0], components=[
  physics.box([2, 40], [0, 20], trigger=true),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: actions + kit.setActive('.', false) },
]);
// A fruit tree beside the road that sheds leaves as a fast wheel goes under it.
local leafyTree(x) = kit.object('LeafyTree', position=[x, 0, 1.8], components=[
  physics.box([5, 8], [0, 3], trigger=true),
  { type: 'Roadvale.TreeLeafFall', leaf: 'Leaves', offset: [0, 4.8, -0.5], delay: 1.5 },
], children=[
  art.rig('leafy_tree', { leafy_crown: { components: anim.idle.sway(1.5, 3.4) } }) + { scale: 1.5 },
  particles.leaves('Leaves', { playOnEnable: false, sortingOrder: 14 }),
]);
// A dandelion clock on the verge: the car blows its seeds after it, and it grows a new head.
local dandelion(x, n=0) = kit.object('Dandelion' + n, position=[x, 0, 1.6], scale=1.8, components=[
  physics.box([2, 5], [0, 2], trigger=true),
  { type: 'Roadvale.Dandelion', dandelionParticle: 'Seeds' },
  sound.sound(clips=['magic', 'chime'], volume=0.5),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: kit.bind('.', 'PlayRandomSound') },
], children=[
  kit.object('Stem', children=art.object('puff_stem')),
  kit.object('Head', position=[0.1, 2.5], components=anim.idle.sway(4, 2.4), children=art.object('puff_head')),
  particles.system('Seeds', particles.burst(30) + {
    sprites: particles.pictures(['dot', 'sparkle']), shape: 'Circle', radius: 0.6, startLifetime: [3, 4.5], startSpeed: [0.8, 2],
    velocityX: 2, velocityY: [0.4, 1.2], wobble: 0.4, wobbleRate: 0.6, startSize: [0.25, 0.45], spin: [-90, 90],
    startColor: particles.oneOf(['#ffffff', '#fff6dc']), sortingOrder: 14,
  }) + { position: [0.1, 2.5] },
]);
// Road-works cones that shoot sparks each time the car comes by.
local sparkCones(x) = kit.object('SparkCones', position=[x, 0, 1.2], components=[
  physics.box([8, 6], [0, 3], trigger=true),
  { type: 'Roadvale.ConesFirework', ConeFirework: 'Cone0/Sparks', ConeFirework1: 'Cone1/Sparks', ConeFirework2: 'Cone2/Sparks', ConeFirework3: 'Cone3/Sparks', ConeSound: '.' },
  sound.source('firework_2', volume=0.6),
], children=[
  kit.object('Cone' + i, position=[-3 + 2 * i, 0], children=[
    art.object('cone', scale=1.3),
    particles.stars('Sparks', particles.driven + { startSpeed: [6, 11], spread: 40, direction: 90, sortingOrder: 14 }) + { position: [0, 1.7] },
  ])
  for i in std.range(0, 3)
]);
// A crate that bursts into chips as the car or a wheel touches it, once.
local burstingCrate(x, n=0) = [
  kit.object('BurstingCrate' + n, position=[x, 0, 0.6], components=[
    physics.box([1.9, 1.9], [0, 0.95], trigger=true),
    { type: 'Roadvale.GiftExploding', explode: 'Chips' + n, soundFX: 'Chips' + n },
    anim.player(1.6, anim.breathe('crate', 0.04)),
  ], children=art.object('crate', scale=1.6)),
  kit.extend(particles.crumbs('Chips' + n, { playOnEnable: false, startColor: '#ffb950', startSpeed: [4, 8], sortingOrder: 14 }),
             [sound.source('knock_wood', volume=0.7)]) + { position: [x, 1, 0.4] },
];
// A big ball that rolls loose on the road; at the finish it lets the car through. It drops onto the road, which may
// bulge a little between two features.
local rollingBall(x) = kit.object('RollingBall', tag='Dragable', position=[x, 2.6, 0], components=[
  physics.body(1, { angularDrag: 0.3 }),
  physics.circle(1, fields={ friction: 0.6, bounce: 0.5 }),
  { type: 'Roadvale.Basketball' },
  sound.source('bounce', volume=0.6),
  { type: 'Roadvale.SoundOnCollision', pitchLow: 0.9, pitchTop: 1.3 },
], children=art.object('ball', order=4, scale=1.8));
// The road cracks open in three steps under the car, and no further.
local roadCracks(x) = [
  kit.object('RoadCrack', position=[x, 0.04, -0.2], components=[
    anim.animator({
      Idle: anim.once(0.1, anim.hide(['Step1', 'Step2', 'Step3'])) + anim.to('One', 'crack1'),
      One: anim.once(0.4, [anim.show('Step1'), anim.hide(['Step2', 'Step3']), anim.pop('Step1')]) + anim.to('Two', 'crack2'),
      Two: anim.once(0.4, [anim.show(['Step1', 'Step2']), anim.hide('Step3'), anim.pop('Step2')]) + anim.to('Three', 'crack3'),
      Three: anim.once(0.4, [anim.show(['Step1', 'Step2', 'Step3']), anim.pop('Step3')]),
    }, parameters={ crack1: 'trigger', crack2: 'trigger', crack3: 'trigger' }),
    { type: 'Roadvale.CrackAnimation' },
    sound.sound('tumble_stone', volume=0.6),
  ], children=[
    kit.object('Step' + i, children=art.object('road_crack_' + i, order=6, scale=1.4))
    for i in [1, 2, 3]
  ]),
  [onceZone('RoadCrackAt' + i, x - 6 + 4 * i, kit.bind('RoadCrack', 'SetIntAnimation', i) + kit.bind('RoadCrack', 'PlaySound')) for i in [1, 2, 3]],
];

{
  leafyTree:: leafyTree,
  dandelion:: dandelion,
  sparkCones:: sparkCones,
  burstingCrate:: burstingCrate,
  rollingBall:: rollingBall,
  roadCracks:: roadCracks,
}
