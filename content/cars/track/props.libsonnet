// The track's own props on the road: things the car knocks flying or pushes along, a sign that bends, balloons that
// bob, the owl's tree, a puddle, the splash of a pool and a boost pad. Each stands as on a level road at its x; the
// track kit raises it to the road's height there once its piece is known.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';
local water = import 'lib/water.libsonnet';
local art = kit.sheet(import 'cars/track/kit.sheet');

// Things the car runs into and sends flying.
local body(id, mass, scale) = [
  art.renderer(id, order=4),
  physics.body(mass),
  physics.polygon(art.outline(id), fields={ friction: 0.6, bounce: 0.2 }),
];
local placed(id, x, y, scale) = [x, y - art.part(id).bounds[1] * scale];
// Where a finger pokes a thing on the road: around its drawing, and at least as wide and tall as a child's fingertip
// needs, 12% of the 27 units that the ride shows of the road at its widest, over a big hill or with the camera drawn
// back, so that a cone or a ball takes the finger as a barrel does. It lies on the layer that only fingers find, so
// that the car, the road and the triggers along it feel the drawing alone.
local least = 3.3, margin = 0.3;
local poked(id, scale) = local box = art.part(id).bounds, reach = [std.max(box[2] * scale + 2 * margin, least), std.max(box[3] * scale + 2 * margin, least)];
  kit.object('Reach', layer='Fingers', components=[
    physics.box([reach[0] / scale, reach[1] / scale], [box[0] + box[2] / 2, box[1] + box[3] / 2], trigger=true),
    { type: 'Roadvale.TapHop' },
  ]);
local knocks = { cone: 'knock_plastic', barrel: 'knock_tin', tyre: 'knock_rubber', crate: 'knock_wood', ball: 'boing' };
// Knocked over and sent flying by the car, and gone once fallen off the world.
local prop(id, x, y=0, mass=1, scale=1) = kit.object(id, position=placed(id, x, y, scale), scale=scale, components=[
  body(id, mass, scale),
  sound.source(knocks[id], volume=0.7),
  { type: 'Roadvale.CollisionObject', addForceOnCollide: true, forceControl: 0.25 },
], children=poked(id, scale));
// Pushed along by the car, and dragged about by a finger.
local loose(id, x, y=0, mass=1, scale=1) = kit.object(id, tag='Dragable', position=placed(id, x, y, scale), scale=scale, components=[
  body(id, mass, scale),
  sound.source(knocks[id], volume=0.7),
  { type: 'Roadvale.SoundOnCollision', pitchLow: 0.85, pitchTop: 1.25 },
  { type: 'Roadvale._RaceGeneration.PhysicsObjects', bodies: ['.'] },
], children=poked(id, scale));

// In the car's way: knocked flying, and then the car drives through it.
local barrier(id, x, y=0, mass=2, scale=1) = kit.object(id, position=placed(id, x, y, scale), scale=scale, components=[
  body(id, mass, scale),
  sound.source(knocks[id], volume=0.7, play=false),
  { type: 'Roadvale.OffPhysics', _directionX: 400 * mass, _directionY: 250 * mass },
  { type: 'Roadvale.CollisionObject' },  // which plays the knock, and clears it away once it has fallen off the world
], children=poked(id, scale));
// Too tall to climb: a car pushing at it for a while is let through, and it is solid again once the car has gone.
local stack(x, y=0, scale=2.8) = kit.object('Stack', position=placed('crate', x, y, scale), scale=scale, components=[
  art.renderer('crate', order=4),
  physics.polygon(art.outline('crate'), fields={ friction: 0.3 }),
  physics.box([art.part('crate').bounds[2] + 0.6, art.part('crate').bounds[3] + 0.4],
              [art.part('crate').bounds[0] + art.part('crate').bounds[2] / 2, art.part('crate').bounds[1] + art.part('crate').bounds[3] / 2], trigger=true),
  { type: 'Kivo.Cars.IgnoreCollisionByTime', _thisCollider: '.:PolygonCollider', _carLayer: ['Cars'], _maxCollisionTime: 4 },
]);

// A sign that bends away as the car passes.
local sign(x, y=0) = kit.object('Sign', position=[x, y, 1], components=[
  physics.box([3, 6], [0, 3], trigger=true),
  { type: 'Roadvale.AnimationObjectOnDetect', _time: 1.6 },
], children=touch.poke(art.object('arrow_sign'), touch.answers(3, ['knock_metal', 'boing', 'spring']), art.extent('arrow_sign'), z=-1, shortest=least));

// Balloons that bob up when the car drives by.
local balloons(x, y=0) = kit.object('Balloons', position=[x, y, 1], components=[
  physics.box([4, 8], [0, 4], trigger=true),
  anim.animator({
    Idle: anim.loop(3, anim.sway('balloons', 3)) + anim.to('Cheer', 'Cheer == true'),
    Cheer: anim.loop(0.8, anim.hop('balloons', 0.5, 0.12)) + anim.to('Idle', 'Cheer == false'),
  }),
  { type: 'Roadvale.OnColliderPlayAnimation', boolParameterValue: 'Cheer' },
  { type: 'Roadvale.KeepAnimatorState' },
], children=touch.poke(art.object('balloons', scale=1.4), touch.answers(3, ['pop_balloon', 'squeak', 'boing']), [each * 1.4 for each in art.extent('balloons')], z=-1, shortest=least));

// A tree behind the road with an owl on its branch. Now and then the owl hoots by itself; a finger makes it ruffle up,
// look about or flap, whichever its own random stream picks, with a hoot of its own. A tap is a trigger, so that the
// answer that is playing begins again when the stream picks it once more. Its target is far larger than
// it, since it stands back from the road.
local owlTree(x, y=0.3, scale=1.8) = kit.object('OwlTree', position=[x, y, 4], scale=scale, children=art.rig('owl_tree', {
  owl: { components: [
    physics.box([3, 3], [0, 0.6], trigger=true),
    anim.animator({
      Idle: anim.once(3.5, [anim.blink('owl_eyes', 0.3), anim.breathe('.', 0.05)]) + anim.event(0.5, 'PlaySound')
            + anim.next('Peek', 'Look == 2') + anim.next('Rest'),
      Rest: anim.once(2.5, [anim.breathe('.', 0.05), anim.blink('owl_eyes', 0.7)]) + anim.next('Idle'),
      Peek: anim.once(1.6, [anim.turn('.', [0, 10, -10, 0]), anim.move('owl_eyes', x=[0, 0.06, -0.06, 0])]) + anim.next('Idle'),
    } + {
      [answer[0]]: anim.once(answer[1], answer[2]) + anim.on(['Tapped', 'RandomIndex == ' + answer[3]], fade=0.05)
                   + anim.event(0.01, 'ResetAnimation') + anim.next('Idle')
      for answer in [
        ['Ruffle', 0.8, anim.squash('.', 0.3), 0],
        ['LookAbout', 1.2, [anim.turn('.', [0, 18, -18, 0]), anim.blink('owl_eyes', 0.5)], 1],
        ['Flap', 0.9, [anim.repeat(3, anim.turn('owl_wing', [0, 70, 0])), anim.hop('.', 0.25, 0.15)], 2],
      ]
    }, parameters={ Look: 'int' }),
    { type: 'Roadvale.RandomAnimPlay', states: ['Idle'], parameter: 'Look', animationCount: 3 },
    { type: 'Roadvale.PlayRandomAnimation', maxRandomValue: 3, parametrInt: 'RandomIndex', parametrBool: 'Tapped' },
    sound.source(volume=0.9),
    { type: 'Roadvale.OwlTreeSound', clip: sound.animal('owl'), clips: sound.takes(sound.animal('owl'), 3), volume: 0.9 },
    { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('.', 'PlayAnimation') + kit.bind('.', 'PlayRandomSoundClip') },
    { type: 'Roadvale.Reusable.ObjectViewCars', _animator: '.' },
  ] },
}, order=2));

// A shallow puddle on the road that splashes up under a fast wheel.
local puddle(x, y=0) = kit.object('Puddle', position=[x, y + 0.05], components=[
  physics.box([5, 1.2], [0, 0.3], trigger=true),
  { type: 'Roadvale.WaterParticles', delay: 0.25, offset: [0, 0.2, -0.5], splash: 'Splash', soundFX: '.' },
  sound.source('splash_small', volume=0.7),
], children=[
  kit.object('Water', render.blob([[-2.6, 0], [-2, 0.16], [0, 0.22], [2.1, 0.15], [2.6, 0], [0, -0.12]], color=kit.alpha('#7fdcf7', 0.9)) + { sortingOrder: 5 }),
  particles.splash('Splash', particles.driven + { sortingOrder: 9 }),
]);

// A loop of water that swells while the car is in the pool.
local splashing(x, width) = kit.object('Splashing', position=[x, 0], components=[
  physics.box([width, 4], [0, 0], trigger=true),
  sound.source('water', volume=0, loop=true),
  { type: 'Roadvale.SoundLoopInTrigger', _maxVolume: 0.7 },
], children=[
  // Each bubble pops with a sound of its own.
  kit.extend(particles.bubbles('Bubbles', { rateOverTime: 1.5, sortingOrder: 16 }), [
    { type: 'Roadvale._Utils.ParticlesPlaySoundOnDie', clip: 'common/sounds/bubble', particleSystem: '.' },
  ]) + { position: [0, -0.8, -0.2] },
]);

local boostArea(x, y=0) = kit.object('Boost', position=[x, y + 0.02], components=[
  physics.box([3.6, 3], [0, 1.5], trigger=true),
  { type: 'Roadvale.SpeedUps', force: 9000 },
  sound.sound('boost', volume=0.8),
], children=art.object('boost_pad', order=5, scale=1.2));

{
  least:: least,  // the shortest side of what takes a finger along the road
  prop:: prop,
  loose:: loose,
  barrier:: barrier,
  stack:: stack,
  sign:: sign,
  balloons:: balloons,
  owlTree:: owlTree,
  puddle:: puddle,
  splashing:: splashing,
  boostArea:: boostArea,
}
