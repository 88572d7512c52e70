#pragma once

#include <memory>
#include <optional>

#include "engine/content/type.h"

namespace engine {
namespace physics {
class BodyProxy;
}

enum class BodyKind {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its velocity, its transform and its parent
  Static,
};

// Where the object is shown between two physics steps.
enum class Interpolation {
  None,         // at the last step
  Interpolate,  // between the last two
  Extrapolate,  // ahead of the last
};

// Any of these may be changed at any time.
struct BodySettings {
  BodyKind kind = BodyKind::Dynamic;
  float mass = 1;
  std::optional<Vec2>
      centerOfMass;  // from the object's origin, not scaled; without it the middle of the solid colliders
  float gravityScale = 1;
  float linearDrag = 0;  // per second
  float angularDrag = 0.05f;
  bool freezeX = false;
  bool freezeY = false;
  bool freezeRotation = false;
  bool continuous = false;  // never passes through other dynamic bodies either, however fast it is
  Interpolation interpolation = Interpolation::Interpolate;

  bool operator==(const BodySettings&) const = default;
};

// Moves its object as a rigid body made of the colliders on and under it. Writing the object's transform teleports the
// body, and the bodies nested under it. A body that is disabled or deactivated comes back at rest.
class Body final : public Component, public BodySettings {
 public:
  Body();
  ~Body() override;
  static void Describe(Type<Body>& type);

  // The pose at the last physics step; the object itself may be shown a little behind.
  Vec2 Position() const;
  float Angle() const;  // -180 to 180
  void SetPosition(Vec2 position);
  void SetAngle(float degrees);
  // Gets there by the end of the next step, pushing what is in the way, and then has its old velocity again.
  void MoveTo(Vec2 position);
  void TurnTo(float degrees);

  Vec2 Velocity() const;
  float AngularVelocity() const;  // degrees a second
  Vec2 VelocityAt(Vec2 worldPoint) const;
  void SetVelocity(Vec2 velocity);
  void SetAngularVelocity(float degreesPerSecond);
  void Halt();  // zeroes both

  // A force or a torque acts for the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  void AddAngularImpulse(float impulse);

  void UnfreezeAll() { freezeX = freezeY = freezeRotation = false; }

  // For the physics module. Null while the body is not active and enabled.
  physics::BodyProxy* Proxy() const { return _proxy.get(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetKind(BodyKind newKind) { kind = newKind; }
  physics::BodyProxy* UpToDate() const;

  std::unique_ptr<physics::BodyProxy> _proxy;
  Vec2 _launchVelocity{0};  // set while switched off, and taken when it is enabled
  float _launchSpin = 0;
};

// The enabled body on an object or on its nearest ancestor.
Ref<Body> NearestBody(const Object& object);

}  // namespace engine
