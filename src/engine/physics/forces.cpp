/*
 * Adds a force and a torque to the object's own body at every physics step, since each lasts one
 * step.
 */
#include "engine/physics/forces.h"

namespace engine {

void ConstantForce::Describe(Type<ConstantForce>& type) {
  type.Field("force", &ConstantForce::force).Field("torque", &ConstantForce::torque);
}

void ConstantForce::OnPhysicsStep() {
  if (const Ref<Body> body = Get<Body>()) {
    body->AddForce(force);
    body->AddTorque(torque);
  }
}

ENGINE_COMPONENT(ConstantForce);

}  // namespace engine
