/*
 * Turns the fields of each joint component into a Box2D joint held through a JointProxy, which
 * lives while the component is enabled. Each Sync follows the same order: link the two ends or
 * give up, create the native joint if there is none, then write the tunable values again, so that
 * changed fields take effect without a new joint. The helpers at the top hold what several joints
 * share: springs, motors, end points and lengths.
 */
#include "engine/physics/joints.h"

#include <box2d/box2d.h>

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/joint_proxy.h"

namespace engine {
namespace {

using physics::AtLeast;
using physics::IsSane;
using physics::JointEnds;
using physics::JointProxy;
using physics::ToB2;

// A spring is given by how it swings, so its stiffness follows the masses that it carries at the moment.
template <class NativeJoint>
void TuneSpring(NativeJoint& joint, float frequency, float dampingRatio, decltype(b2LinearStiffness) convert) {
  constexpr float kStiffest = 1000;  // Hz; no different from rigid at our step
  float stiffness = 0;
  float damping = 0;
  // For linear springs Box2D works from the reduced mass of the pair. Two bodies of mass 1 count
  // as 0.5, so 1 Hz gives a stiffness of 0.5 * (2 * pi)^2, about 19.7, and a damping ratio of 1
  // gives a damping of about 6.3.
  convert(stiffness, damping, std::min(AtLeast(0, frequency), kStiffest), AtLeast(0, dampingRatio), joint.GetBodyA(),
          joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
}

template <class NativeJoint>
void TuneMotor(NativeJoint& joint, bool useMotor, const Motor& motor) {
  joint.EnableMotor(useMotor);
  // An unusable speed becomes 0, at which an enabled motor brakes the joint rather than letting it
  // run free.
  joint.SetMotorSpeed(IsSane(motor.speed) ? Radians(motor.speed) : 0);
  joint.SetMaxMotorTorque(AtLeast(0, motor.maxTorque));
}

template <class Definition>
Definition Between(const JointEnds& ends) {
  Definition definition;
  // Box2D measures a joint's angle and motor speed as B relative to A, so with the own body as B
  // they describe how that body turns.
  definition.bodyA = ends.connected;
  definition.bodyB = ends.own;
  definition.localAnchorA = ends.connectedAnchor;
  definition.localAnchorB = ends.ownAnchor;
  return definition;
}

// What springs, rods and ropes share. The length may move freely until it is limited.
b2DistanceJoint* SyncLength(JointProxy& proxy, LinkJoint& joint, float& distance, bool autoDistance) {
  if (!proxy.Link(joint)) return nullptr;
  // Measured before the length is applied below, and written back into the component's own field.
  if (autoDistance && proxy.IsNewlyJoined()) distance = proxy.Ends().Span();
  if (!proxy.Native()) proxy.Create(Between<b2DistanceJointDef>(proxy.Ends()));
  auto* native = static_cast<b2DistanceJoint*>(proxy.Native());
  // Raised to the least length that Box2D stores before comparing, or a distance of 0 would look
  // changed every time. Setting the length clears the impulse that the solver carries over between
  // steps, so it is done only on a change.
  if (const float length = AtLeast(b2_linearSlop, distance); length != native->GetLength()) native->SetLength(length);
  return native;
}

void LimitLength(b2DistanceJoint& joint, float shortest, float longest) {
  shortest = std::max(shortest, b2_linearSlop);
  // Setting a limit also clears its carried impulse, so equal limits are left alone.
  if (joint.GetMinLength() == shortest && joint.GetMaxLength() == longest) return;
  // Going from 1..1 to 3..3, a minimum of 3 set first would be cut to 1; going back, a maximum of
  // 1 set first would be raised to 3. Dropping the minimum first makes both work.
  joint.SetMinLength(0);  // each limit is clamped by the other
  joint.SetMaxLength(longest);
  joint.SetMinLength(shortest);
}

}  // namespace

void Motor::Describe(Type<Motor>& type) { type.Field("speed", &Motor::speed); }

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Type<Joint>& type) { type.StepOrder(kEngineStepOrder).Field("anchor", &Joint::anchor); }

void Joint::OnEnable() { _proxy = std::make_unique<JointProxy>(*this); }

void Joint::OnDisable() { _proxy.reset(); }

void TargetJoint::Describe(Type<TargetJoint>& type) {
  type.Base<Joint>()
      .Field("target", &TargetJoint::target)
      .Field("autoTarget", &TargetJoint::autoTarget)
      .Field("maxForce", &TargetJoint::maxForce)
      .Field("frequency", &TargetJoint::frequency)
      .Field("dampingRatio", &TargetJoint::dampingRatio);
}

void TargetJoint::OnEnable() {
  Joint::OnEnable();
  // Starts the target where the anchor already is, so that enabling does not pull. With the body
  // at (3, 0) turned by 90 degrees, scale 2 and anchor (1, 0), the target is (3, 2).
  if (const Ref<Body> body = NearestBody(Owner()); body && autoTarget) {
    target = body->Position() + Rotated(anchor * physics::PoseOf(body->Owner()).scale, body->Angle());
  }
}

void TargetJoint::Sync(JointProxy& proxy) {
  if (!proxy.LinkToWorld()) return;
  if (!proxy.Native()) {
    b2MouseJointDef definition;
    definition.bodyA = proxy.Ends().connected;
    definition.bodyB = proxy.Ends().own;
    // Box2D takes the grip point on the body from the target given at creation. Starting with the
    // real target would make that point the grip, and nothing would be pulled toward it.
    definition.target = definition.bodyB->GetWorldPoint(proxy.Ends().ownAnchor);  // where it takes hold
    proxy.Create(definition);
  }
  auto& native = static_cast<b2MouseJoint&>(*proxy.Native());
  // An unusable target leaves the last good one in force.
  if (IsSane(target)) native.SetTarget(ToB2(target));
  native.SetMaxForce(AtLeast(0, maxForce));
  // The floor on the frequency keeps the stiffness of a body with mass above zero.
  TuneSpring(native, AtLeast(0.01f, frequency), dampingRatio, b2LinearStiffness);
}

void LinkJoint::Describe(Type<LinkJoint>& type) {
  type.Base<Joint>()
      .Field("connectedBody", &LinkJoint::connectedBody)
      .Field("connectedAnchor", &LinkJoint::connectedAnchor);
}

void WheelJoint::Suspension::Describe(Type<Suspension>& type) {
  type.Field("frequency", &Suspension::frequency)
      .Field("dampingRatio", &Suspension::dampingRatio)
      .Field("angle", &Suspension::angle);
}

void WheelJoint::Describe(Type<WheelJoint>& type) {
  type.Base<LinkJoint>()
      .Field("suspension", &WheelJoint::suspension)
      .Field("useMotor", &WheelJoint::useMotor)
      .Field("motor", &WheelJoint::motor);
}

void WheelJoint::Sync(JointProxy& proxy) {
  if (!proxy.Link(*this, Direction(suspension.angle))) return;
  if (!proxy.Native()) {
    auto definition = Between<b2WheelJointDef>(proxy.Ends());
    // Box2D fixes the sliding axis to body A and spins body B. The joint sits on the vehicle, so
    // the vehicle must be A; unswapped, the axis would turn with the wheel.
    std::swap(definition.bodyA, definition.bodyB);
    std::swap(definition.localAnchorA, definition.localAnchorB);
    definition.localAxisA = proxy.Ends().axis;
    proxy.Create(definition);
  }
  auto& native = static_cast<b2WheelJoint&>(*proxy.Native());
  TuneSpring(native, suspension.frequency, suspension.dampingRatio, b2LinearStiffness);
  TuneMotor(native, useMotor, motor);
}

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Base<LinkJoint>()
      .Field("distance", &SpringJoint::distance)
      .Field("autoDistance", &SpringJoint::autoDistance)
      .Field("frequency", &SpringJoint::frequency)
      .Field("dampingRatio", &SpringJoint::dampingRatio);
}

void SpringJoint::Sync(JointProxy& proxy) {
  b2DistanceJoint* native = SyncLength(proxy, *this, distance, autoDistance);
  if (!native) return;
  TuneSpring(*native, frequency, dampingRatio, b2LinearStiffness);
  // A spring needs room between its limits to stretch and shrink. At a frequency of 0 or less the
  // stiffness is 0, so equal limits hold the length instead, as a rigid rod.
  if (frequency > 0) {
    LimitLength(*native, 0, b2_maxFloat);
  } else {
    LimitLength(*native, native->GetLength(), native->GetLength());
  }
}

void DistanceJoint::Describe(Type<DistanceJoint>& type) {
  type.Base<LinkJoint>()
      .Field("distance", &DistanceJoint::distance)
      .Field("autoDistance", &DistanceJoint::autoDistance)
      .Field("isRope", &DistanceJoint::isRope);
}

void DistanceJoint::Sync(JointProxy& proxy) {
  if (b2DistanceJoint* native = SyncLength(proxy, *this, distance, autoDistance)) {
    // With a length of 3, a rope may be anything up to 3 and a rod is held at 3. The length is
    // read back from the native joint because it has already been raised to the allowed least.
    LimitLength(*native, isRope ? 0 : native->GetLength(), native->GetLength());
  }
}

void FixedJoint::Describe(Type<FixedJoint>& type) {
  type.Base<LinkJoint>().Field("frequency", &FixedJoint::frequency).Field("dampingRatio", &FixedJoint::dampingRatio);
}

void FixedJoint::Sync(JointProxy& proxy) {
  if (!proxy.Link(*this)) return;
  if (!proxy.Native()) {
    auto definition = Between<b2WeldJointDef>(proxy.Ends());
    // The weld holds this angle between the bodies; left at 0, it would twist them until their
    // angles matched.
    definition.referenceAngle = proxy.AngleWhenJoined();
    proxy.Create(definition);
  }
  // The angular conversion uses the bodies' inertia rather than their masses, as only the bending
  // is springy; the anchors stay rigidly together.
  TuneSpring(static_cast<b2WeldJoint&>(*proxy.Native()), frequency, dampingRatio, b2AngularStiffness);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
  type.Base<LinkJoint>()
      .Field("useMotor", &HingeJoint::useMotor)
      .Field("motor", &HingeJoint::motor)
      .Field("useLimits", &HingeJoint::useLimits)
      .Field("lowerAngle", &HingeJoint::lowerAngle)
      .Field("upperAngle", &HingeJoint::upperAngle);
}

void HingeJoint::Sync(JointProxy& proxy) {
  if (!proxy.Link(*this)) return;
  if (!proxy.Native()) {
    auto definition = Between<b2RevoluteJointDef>(proxy.Ends());
    // Makes the pose at joining count as angle 0, from which the limits below are measured.
    definition.referenceAngle = proxy.AngleWhenJoined();
    proxy.Create(definition);
  }
  auto& native = static_cast<b2RevoluteJoint&>(*proxy.Native());
  TuneMotor(native, useMotor, motor);
  native.EnableLimit(useLimits);
  // Both angles are tested together, so one unusable value keeps the previous pair.
  if (IsSane(Vec2(lowerAngle, upperAngle))) {
    // Box2D requires the lower limit not to exceed the upper, so 30 and -10 are passed as -10 and
    // 30.
    native.SetLimits(Radians(std::min(lowerAngle, upperAngle)), Radians(std::max(lowerAngle, upperAngle)));
  }
}

// Joint and LinkJoint leave Sync pure and cannot be created, so just the concrete joints are
// listed.
ENGINE_COMPONENT(TargetJoint);
ENGINE_COMPONENT(WheelJoint);
ENGINE_COMPONENT(SpringJoint);
ENGINE_COMPONENT(DistanceJoint);
ENGINE_COMPONENT(FixedJoint);
ENGINE_COMPONENT(HingeJoint);

}  // namespace engine
