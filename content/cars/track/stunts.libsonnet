// Set pieces that take the car out of the child's hands for a moment: a loop-the-loop, a trampoline, a jelly block, a
// launch pad, sticky mud that catches a wheel, a monkey who runs after the car and a bush that watches it. Each stands
// on the road at its x; `onTheRoad` of the track kit lifts it there on a piece with hills. An island that draws its
// own gives its sheet as `art`, with the same ids (and the same parts inside them) as this one's.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local stunts = kit.sheet(import 'cars/track/stunts.sheet');
local art = stunts;

local pi = 3.14159265;
local rad(degrees) = degrees * pi / 180;

// A trigger zone that calls its parent when the car drives into it.
local zone(name, position, size, calls) = kit.object(name, position=position, components=[
  physics.box(size, trigger=true),
  { type: 'Roadvale._Controllers.TriggerEventController', colliderEnter: std.flattenArrays([kit.bind('..', call) for call in calls]) },
]);

// A ring of road that the car runs round on its own speed, with a boost pad before it so that even a slow car goes
// all the way. Up the right half, over the top, and down the left half, which is solid only from the top on; beyond
// the far side and behind the entry, zones give the car back to the finger whatever happened inside.
local loop(x, radius, road, art=stunts, band=['#ee4548', '#ff9a96']) =
  local arc(from, to, steps=28) = [
    [radius * std.cos(rad(from + (to - from) * i / steps)), radius + radius * std.sin(rad(from + (to - from) * i / steps))]
    for i in std.range(0, steps)
  ];
  local surface(name, from, to) = kit.object(name, tag='Road', components=physics.chain(arc(from, to), fields={ friction: 1 }) + { enabled: false });
  local top = rad(100), inner = radius - 1.3;
  kit.object('Loop', position=[x, 0], components=[
    { type: 'Roadvale.LoopScript', firstPc: 'RoadLoopUp:ChainCollider', secondPc: 'RoadLoopDown:ChainCollider' },
    sound.sound(clips=['common/voice/whee', 'common/voice/woohoo'], volume=0.9),
  ], children=[
    surface('RoadLoopUp', -88, 160),
    surface('RoadLoopDown', 20, 268),
    // The road's band, outside the running surface, behind the car.
    kit.object('Ring', position=[0, 0, 0.6], components=render.ribbon(arc(-90, 270, 72), [
      render.strip(1.3, top=0, sprite=road),
      render.strip(0.35, top=-1.25, color=band[0]),
      render.strip(0.12, top=-1.35, color=band[1]),
    ], order=0)),
    kit.object('Posts', position=[0, 0, 1.2], children=[
      art.object('loop_post', position=[-radius - 0.3, 0], scale=radius / 5.2, order=1),
      art.object('loop_post', position=[radius + 0.3, 0], scale=radius / 5.2, order=1),
    ]),
    art.object('loop_star', position=[0, 2 * radius + 1.6, 1.2], order=2, components=[anim.idle.spin(6), anim.idle.bob(0.2, 1.6)]),
    zone('Entry', [-0.8, 1.6], [1, 3.2], ['EnterLoop']),
    zone('Top', [inner * std.cos(top), radius + inner * std.sin(top)], [2.4, 2.4], ['ChangeCollider', 'PlayHeroSound']),
    zone('Exit', [radius + 5, 2], [1, 4], ['ExitLoop']),
    zone('Back', [-radius - 5, 2], [1, 4], ['ExitLoop']),
  ]);

// Throws a car that is over its middle high into the air, once, and is armed again when its bounce is over.
local trampoline(x, force=5500, art=stunts) = kit.object('Trampoline', position=[x, 0, 0.5], components=[
  physics.box([2.2, 1.8], [0, 1.7], trigger=true),
  { type: 'Roadvale.Trampline', force: force, parametr: 'Bounce', shouldDisableCarDrag: true },
  sound.sound('boing_big', volume=0.8),
  anim.animator({
    Idle: anim.loop(2.4, anim.breathe('trampoline/mat', 0.04)) + anim.to('Bounce', 'Bounce == true', fade=0),
    Bounce: anim.once(0.7, [
      anim.move('trampoline/mat', y=[[0, 0], [0.15, -0.45], [0.4, 0.25], [0.65, -0.08], [1, 0]]),
      anim.stretch('trampoline/springs', [[0, 1], [0.15, 0.45], [0.4, 1.25], [0.65, 0.9], [1, 1]]),
    ]) + anim.event(0.9, 'ResetParametr') + anim.event(0.95, 'SwitchOnCollider') + anim.next('Idle'),
  }, parameters={ Bounce: false }),
], children=art.rig('trampoline', {}, [0, 0]) { scale: 1.6 });

// A wobbly block that bounces the car up as it drives on, and wobbles back.
local jelly(x, force=160, art=stunts) = kit.object('Jelly', position=[x, 0, 0.5], components=[
  physics.box([2.6, 2.2], [0, 1.4], trigger=true),
  { type: 'Roadvale.Jelly', force: force, parametr: 'Wobble' },
  sound.sound('jelly', volume=0.9),
  anim.animator({
    Idle: anim.loop(1.8, anim.breathe('jelly/jelly_body', 0.05)) + anim.to('Wobble', 'Wobble == true', fade=0),
    Wobble: anim.once(0.9, [anim.squash('jelly/jelly_body', 0.35)])
            + anim.event(0.85, 'ResetParametr') + anim.event(0.9, 'SwitchOnCollider') + anim.next('Idle'),
  }, parameters={ Wobble: false }),
], children=art.rig('jelly', {}, [0, 0]) { scale: 1.2 });

// A springboard on the road with a boost well before it: the car runs up it and flies off its lip, and the pad notes
// the jump as the trailing wheel leaves it fast. Its back slopes down again, so that a car rolling back climbs over
// it. It is drawn from (-9, 0) to its lip at (0, 1.5), and its back comes down at (3.4, 0).
local launchPad(x, art) =
  local lip = 1.5;
  kit.object('LaunchPad', position=[x, 0, 0.2], children=[
    kit.object('RoadLaunchPad', tag='Road', components=[
      // It curves up, so that the wheels run onto it rather than bounce off its foot.
      physics.polygon([[-9, 0], [-7, 0.08], [-5, 0.3], [-2.5, 0.75], [0, lip], [0.6, lip], [3.4, 0]], fields={ friction: 1 }),
      { type: 'Roadvale.JumpingPlatform' },
    ]),
    art.rig('launch_pad', { arrows: { components: anim.idle.pulse(0.12, 0.6) } }, [0, 0], 5),
    kit.object('Boost', position=[-30, 0.02], components=[
      physics.box([3.6, 3], [0, 1.5], trigger=true),
      { type: 'Roadvale.SpeedUps', force: 3000 },
      sound.sound('boost', volume=0.8),
    ], children=art.object('launch_strip', order=5, scale=1.2)),
  ]);

// A strand of sticky mud from a puddle on the road: its end catches the rear wheel, stretches behind the car and
// slows it once, then lets go with a plop and lies ready again.
local stickyMud(x, color='#8a5d3b') =
  local blob(name, at, armed) = kit.object(name, position=at, components=[
    physics.circle(0.7, trigger=true),
    { type: 'Roadvale.Goo.GooStickTrigger', _isActive: armed, targetStickObject: 'RearWheel', _unstickParticle: 'Plop' },
  ], children=art.object('mud_blob', order=7, scale=1.1));
  kit.object('StickyMud', position=[x, 0.05], children=[
    art.object('mud_patch', position=[0, -0.05, 0.2], order=4, scale=1.3),
    kit.object('Strand', components=[
      render.line([], 0.6, color, order=6),
      {
        type: 'Roadvale.Goo.GooSegment',
        _startStickTrigger: 'Puddle',
        _endStickTrigger: 'Catch',
        _width: 0.55,
        _unstickDistance: 9,
        _normalCurve: [[0, 1], [0.5, 1], [1, 1]],
        _stretchedCurve: [[0, 1.2], [0.5, 0.35], [1, 0.9]],
        _stretchedConnectedCurve: [[0, 1], [0.5, 0.25], [1, 1]],
        stickSound: 'common/sounds/mud',
        unstickSound: 'common/sounds/plop',
      },
      { type: 'Roadvale.Goo.GooSlowdownCar' },
    ], children=[
      blob('Puddle', [-0.9, 0.2], false),
      blob('Catch', [0.9, 0.35], true),
    ]),
    // Copied where the strand lets go.
    kit.object('Plop', active=false, components=[{ type: 'Roadvale.Goo.GooParticleDestroy', _time: 1 }], children=[
      particles.puff('Puff', { playOnEnable: true, startColor: [[0, '#b98a5e'], [1, '#8a5d3b']], sortingOrder: 9 }),
    ]),
  ]);

// A monkey by the road who runs after the car for a few seconds, waving, and then scampers off up a tree.
local monkey(x, y=0) = kit.object('Monkey', position=[x, y, -0.3], components=[
  physics.circle(3, [0, 1.5], trigger=true),
  { type: 'Roadvale.StalkAndHide', _huntTime: 4, _speed: 22, _Offset: [-3.2, 2.4], _hideOffset: [-10, 40], _hideDuration: 3 },
  sound.sound('common/animals/monkey', volume=0.8),
  anim.player(0.5, [anim.turn('monkey/monkey_arm', [[0, -20], [0.5, 25], [1, -20]]), anim.bob('monkey', 0.12)]),
], children=art.rig('monkey', { monkey_head: { components: [anim.idle.sway(8, 1.1)] } }, [0, 0]) { scale: 1.6 });

// A bush by the road whose eyes follow the car.
local peekingBush(x, y=0) = kit.object('PeekingBush', position=[x, y, 1.5], components=[
  { type: 'Roadvale.StalkingEye', eyes: [
    { eyeParent: 'peeking_bush/socket_left', eye: 'peeking_bush/pupil_left', radiusOfMovement: 0.13 },
    { eyeParent: 'peeking_bush/socket_right', eye: 'peeking_bush/pupil_right', radiusOfMovement: 0.13 },
  ] },
], children=art.rig('peeking_bush', { peeking_bush: { components: [anim.idle.breathe(0.03, 3)] } }, [0, 0]) { scale: 1.3 });

{
  art:: art,
  loop:: loop,
  trampoline:: trampoline,
  jelly:: jelly,
  launchPad:: launchPad,
  stickyMud:: stickyMud,
  monkey:: monkey,
  peekingBush:: peekingBush,
}
