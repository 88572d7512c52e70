/*
 * Drives a Box2D body through the proxy that exists from OnEnable to OnDisable. Velocities and
 * forces go through UpToDate, which first brings the proxy in line with the object's pose and
 * settings; while it returns null, velocities are kept for launch and forces are dropped.
 * SetPosition and SetAngle write the object's transform instead, so they do not need the proxy.
 * Angles are in degrees here and in radians at Box2D.
 */
#include "engine/physics/body.h"

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine {

using physics::FromB2;
using physics::IsSane;
using physics::TheSimulation;
using physics::ToB2;

Body::Body() = default;
Body::~Body() = default;

void Body::Describe(Type<Body>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("kind", &Body::kind)
      .Field("mass", &Body::mass)
      .Field("centerOfMass", &Body::centerOfMass)
      .Field("gravityScale", &Body::gravityScale)
      .Field("linearDrag", &Body::linearDrag)
      .Field("angularDrag", &Body::angularDrag)
      .Field("freezeX", &Body::freezeX)
      .Field("freezeY", &Body::freezeY)
      .Field("freezeRotation", &Body::freezeRotation)
      .Field("continuous", &Body::continuous)
      .Field("interpolation", &Body::interpolation)
      .Property("velocityX", [](const Body& body) { return body.Velocity().x; })
      .Property("velocityY", [](const Body& body) { return body.Velocity().y; })
      .Property("angle", &Body::Angle)
      .Action("SetKind", &Body::SetKind)
      .Action("Halt", &Body::Halt);
}

void Body::OnEnable() {
  _proxy = std::make_unique<physics::BodyProxy>(*this);
  // The proxy must exist by now, or SetVelocity would only store the value again. The exchange
  // zeroes the launch fields, so a later disable and enable starts at rest.
  SetVelocity(std::exchange(_launchVelocity, Vec2(0)));
  SetAngularVelocity(std::exchange(_launchSpin, 0));
}

void Body::OnDisable() { _proxy.reset(); }

// Callers test the result and then go through `_proxy`, which is the same pointer.
physics::BodyProxy* Body::UpToDate() const {
  if (!_proxy) return nullptr;
  if (_proxy->WasMoved()) TheSimulation().SyncPoses();
  _proxy->SyncSettings();
  return _proxy.get();
}

Vec2 Body::Position() const { return UpToDate() ? FromB2(_proxy->Native().GetPosition()) : Owner().Position2D(); }

float Body::Angle() const {
  // Box2D's angle goes on counting past a full turn, so 450 degrees is read as the turn from 0,
  // which is 90.
  return Degrees(physics::TurnBetween(0, UpToDate() ? _proxy->Native().GetAngle() : physics::PoseOf(Owner()).angle));
}

void Body::SetPosition(Vec2 position) {
  TheSimulation().EditPoses([&] { Owner().SetPosition(position); });
}

void Body::SetAngle(float degrees) {
  TheSimulation().EditPoses([&] { physics::TurnTo(Owner(), Radians(degrees)); });
}

void Body::MoveTo(Vec2 position) {
  // Just a goal is stored, so a second call before it is used replaces the first. While the body
  // is off the call does nothing.
  if (_proxy && IsSane(position)) _proxy->goalPosition = position;
}

void Body::TurnTo(float degrees) {
  if (_proxy && IsSane(degrees)) _proxy->goalAngle = Radians(degrees);
}

Vec2 Body::Velocity() const { return UpToDate() ? FromB2(_proxy->Native().GetLinearVelocity()) : _launchVelocity; }

float Body::AngularVelocity() const {
  return UpToDate() ? Degrees(_proxy->Native().GetAngularVelocity()) : _launchSpin;
}

Vec2 Body::VelocityAt(Vec2 worldPoint) const {
  return UpToDate() ? FromB2(_proxy->Native().GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : _launchVelocity;
}

void Body::SetVelocity(Vec2 velocity) {
  if (!IsSane(velocity)) return;
  if (UpToDate()) {
    _proxy->Native().SetLinearVelocity(ToB2(velocity));
  } else {
    _launchVelocity = velocity;
  }
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (!IsSane(degreesPerSecond)) return;
  if (UpToDate()) {
    _proxy->Native().SetAngularVelocity(Radians(degreesPerSecond));
  } else {
    // Kept in degrees, as AngularVelocity returns it unconverted.
    _launchSpin = degreesPerSecond;
  }
}

void Body::Halt() {
  SetVelocity(Vec2(0));
  SetAngularVelocity(0);
}

void Body::AddForce(Vec2 force) {
  // The last argument wakes a sleeping body, which would otherwise ignore the force.
  if (IsSane(force) && UpToDate()) _proxy->Native().ApplyForceToCenter(ToB2(force), true);
}

void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
  if (IsSane(force) && IsSane(worldPoint) && UpToDate())
    _proxy->Native().ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Body::AddTorque(float torque) {
  if (IsSane(torque) && UpToDate()) _proxy->Native().ApplyTorque(torque, true);
}

void Body::AddImpulse(Vec2 impulse) {
  if (IsSane(impulse) && UpToDate()) _proxy->Native().ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

// Box2D divides the impulse by the inertia at once, so a full sync must come first: 2 on an
// inertia of 4 adds 0.5 radians a second.
void Body::AddAngularImpulse(float impulse) {
  if (!IsSane(impulse) || !_proxy) return;
  TheSimulation().Sync();  // the inertia comes from the colliders
  _proxy->Native().ApplyAngularImpulse(impulse, true);
}

Ref<Body> NearestBody(const Object& object) {
  for (const Object* each = &object; each; each = each->Parent().Get()) {
    // A disabled body is passed over, so the search goes on to the ancestors and may end empty.
    if (const Ref<Body> body = each->Get<Body>(); body && body->IsEnabled()) return body;
  }
  return {};
}

ENGINE_COMPONENT(Body);

}  // namespace engine
