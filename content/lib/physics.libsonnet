// Bodies, colliders and joints; see docs/physics.md. `fields` holds any further fields of the component.

local collider(type, offset, trigger, fields) =
  { type: type, offset: offset, [if trigger then 'isTrigger']: true } + fields;

{
  body(mass=1, fields={}):: { type: 'Body', mass: mass } + fields,
  kinematic(fields={}):: { type: 'Body', kind: 'Kinematic' } + fields,

  box(size, offset=null, trigger=false, fields={}):: collider('BoxCollider', offset, trigger, { size: size } + fields),
  // Around [left, bottom, width, height], as a sheet's `bounds` gives it.
  boxAround(rect, trigger=false, fields={})::
    self.box([rect[2], rect[3]], [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2], trigger, fields),
  circle(radius, offset=null, trigger=false, fields={})::
    collider('CircleCollider', offset, trigger, { radius: radius } + fields),
  // Without points, the outline of the object's sprite.
  polygon(points=null, trigger=false, fields={}):: collider('PolygonCollider', null, trigger, { points: points } + fields),
  // Without points, the line of the object's spline shape.
  chain(points=null, trigger=false, fields={}):: collider('ChainCollider', null, trigger, { points: points } + fields),

  // On the vehicle, for the wheel body at `position` in the vehicle's coordinates.
  wheelJoint(wheel, position, frequency=6, dampingRatio=0.7, fields={}):: {
    type: 'WheelJoint',
    connectedBody: wheel,
    anchor: position,
    suspension: { frequency: frequency, dampingRatio: dampingRatio },
  } + fields,
  // Off until something takes hold of the body.
  targetJoint(frequency=5, maxForce=1000, fields={})::
    { type: 'TargetJoint', enabled: false, frequency: frequency, maxForce: maxForce } + fields,

  // Without `to`, these hold the body to the world.
  hinge(anchor=null, to=null, fields={}):: { type: 'HingeJoint', anchor: anchor, connectedBody: to } + fields,
  fixed(to=null, fields={}):: { type: 'FixedJoint', connectedBody: to } + fields,
  spring(to=null, frequency=1, dampingRatio=0, fields={})::
    { type: 'SpringJoint', connectedBody: to, frequency: frequency, dampingRatio: dampingRatio } + fields,
  rope(to=null, fields={}):: { type: 'DistanceJoint', connectedBody: to, isRope: true } + fields,

  constantForce(force, fields={}):: { type: 'ConstantForce', force: force } + fields,
}
