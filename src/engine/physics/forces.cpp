#include "engine/physics/forces.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

void ConstantForce::Describe(Type<ConstantForce>& type) {
  type.Field("force", &ConstantForce::force)
      .Field("relativeForce", &ConstantForce::relativeForce)
      .Field("torque", &ConstantForce::torque);
}

void ConstantForce::OnPhysicsStep() {
  if (const Ref<Body> body = Get<Body>()) {
    body->AddForce(force + Rotated(relativeForce, body->Angle()));
    body->AddTorque(torque);
  }
}

void ForceArea::Describe(Type<ForceArea>& type) {
  type.Field("force", &ForceArea::force).Field("layers", &ForceArea::layers);
}

void ForceArea::Push(const Collider& other) {
  if (!IsActiveAndEnabled() || !layers.Contains(other.Owner().Layer())) return;
  const Ref<Body> body = other.AttachedBody();
  if (!body || std::ranges::find(_pushed, body) != _pushed.end()) return;
  _pushed.push_back(body);
  body->AddForce(Owner().Rotation() * Vec3(force, 0));
}

ENGINE_COMPONENT(ConstantForce);
ENGINE_COMPONENT(ForceArea);

}  // namespace engine
