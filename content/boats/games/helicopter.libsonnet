// A helicopter island: as the island opens its helicopter lifts off with the hero at the controls, and drifts; a
// finger drags it through the sky or taps where it should fly, and the camera follows. The rainbow cloud above is the
// way out: flying into it closes the island.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local craneman = import 'craneman.libsonnet';

local art = kit.sheet(import 'helicopter.sheet');
local order = { body: -31, blades: -29, glass: -24 };  // the pilot sits between the body and the glass, at -30

{
  // `pad` is where the helicopter stands, `exit` the rainbow cloud; `homes` the manifests of the islands whose costumes
  // the pilot may wear (their packs come with this island), the first for any other boat.
  // The templates of the hero in the costumes of `homes`, for the island's `heroes`.
  heroes(homes):: [craneman.template(home) for home in homes],
  game(pad, exit, homes)::
    local seat = art.place('Seat', 'Helicopter');
    [
      kit.object('Helicopter', [
        art.renderer('Helicopter', order.body),
        physics.body(0.25, { gravityScale: 0, linearDrag: 0.8, angularDrag: 2, kind: 'Kinematic' }),
        physics.box([3.2, 2.2], [0, 0.6]),
        physics.targetJoint(frequency=1, maxForce=10000),
        {
          type: 'Game.Games.Boats.HelicopterDrag',
          _animator: '.',
          _topPosition: '../Top',
          _cameraYParallax: 0.6,
          _cameraYLimitMinMax: [-6.5, 10],
        },
        sound.source('engine_helicopter', volume=0.5, loop=true),
        anim.animator({
          Idle: anim.state() + anim.to('Flying', 'Run == true', fade=0.2),
          Flying: anim.loop(0.24, [anim.scale('Blades', x=[[0, 1], [0.5, 0.12], [1, 1]]), anim.spin('Tail')]) + anim.event(0, 'Play', optional=true)
                  + anim.to('Idle', 'Run == false', fade=0.2),
        }, parameters={ Run: false }),
      ], [
        art.object('Blades', position=art.place('Blades', 'Helicopter'), order=order.blades),
        art.object('Tail', position=art.place('Tail', 'Helicopter'), order=order.blades),
        art.object('Glass', position=art.place('Glass', 'Helicopter'), order=order.glass),
        kit.object('Pilot', [{
          type: 'HelicopterHero',
          _heroPos: '.',
          _heroDatum: [{ heroPrefab: '@' + craneman.address(island.costume.name), garageType: island.type } for island in homes],
        }], position=seat),
      ], position=pad),
      kit.object('Top', position=kit.add(pad, [0, 8])),
      // The sky, where a tap sends the helicopter.
      // Each with a body of its own, so that it comes along as the island moves to the front.
      kit.object('Sky', position=[-3, 7.5, 1], components=[
        physics.kinematic(),
        physics.box([26, 13], trigger=true),
        { type: 'Boats.MiniGames.Helicopter.HelicopterTouchArea' },
      ]),
      // Walls at the edges of the view, whatever its shape, so that the helicopter stays in sight; above the boat,
      // and on a layer that the boat and the hero pass.
      kit.object('Walls', { type: 'HelicopterBoundary', _leftSideCollider: 'Left', _rightSideCollider: 'Right' }, [
        kit.object(side[0], layer='Cargo', components=[physics.kinematic(), physics.box([2, 16], [side[1], 0])])
        for side in [['Left', -1], ['Right', 1]]
      ], position=[-3, 10.5]),
      art.object('ExitCloud', position=exit, order=order.body - 1, name='HelicopterExit', components=[
        physics.kinematic(),
        physics.box([3.6, 1.8], [0, 0.6], trigger=true),
      ], children=particles.sparkle('Glitter', { radius: 1.6, rateOverTime: 3 })),
    ],
  onOpened:: kit.bind('Walls', 'ResetBoundaryToView') + kit.bind('Helicopter/Pilot', 'OnEnter') + kit.bind('Helicopter', 'EnterHelicopter') + kit.bind('Helicopter', 'LinkCamera'),
  onClose:: kit.bind('Helicopter', 'OnExit') + kit.bind('Helicopter/Pilot', 'OnExit'),
}
