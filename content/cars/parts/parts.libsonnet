// Things that ride on a car and move of their own, for an island's design to put in its `children`: a balloon on a
// string and a springy antenna. docs/cars.md, "Parts that move on the car".
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local art = kit.sheet(import 'parts.sheet');

{
  // A balloon tied at `at` on the car, floating `rope` units above it on a string. Its name holds "B5", which lets it
  // float up at half strength. `picture` is its renderer, a sprite whose pivot is the knot.
  balloon(at, rope=2.4, lean=-0.6, picture=art.renderer('balloon', order=-2)):: kit.object('BalloonB5', [
    { type: 'Roadvale.BalloonScript', RotationSpeed: 3, _carConnect: 'Tie', _balloonConnect: 'Balloon' },
  ], [
    kit.object('Tie', physics.body(0.05), position=at),
    kit.object('Balloon', [
      physics.body(0.05, { angularDrag: 2, linearDrag: 1.5 }),
      { type: 'DistanceJoint', connectedBody: 'Tie', isRope: true, autoDistance: true },
      picture,
    ], position=kit.add(at, [lean, rope])),
    kit.object('String', [
      render.line(width=0.04, color='#7d7aa3', order=-3),
      { type: 'Roadvale.Cars.AntenaBody', _top: 'Balloon', _mount: 'Tie' },
    ]),
  ]),

  // A whip antenna at `at`, `height` tall, that sways on its foot; its line runs from the foot to the ball on its tip.
  antenna(at, height=1.3, seconds=1.1):: kit.object('Antenna', [
    render.line(width=0.07, color='#7d7aa3', order=2),
    { type: 'Roadvale.Cars.AntenaBody', _top: 'Tip', _mount: 'Foot' },
  ], [
    kit.object('Foot', art.renderer('antenna_foot', order=3), position=at),
    kit.object('Whip', anim.idle.sway(9, seconds), [kit.object('Tip', art.renderer('antenna_tip', order=3), position=[0, height])], position=at),
  ]),
}
