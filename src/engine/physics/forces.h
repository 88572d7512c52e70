#pragma once

#include "engine/physics/body.h"

namespace engine {

// Pushes the body on its object at every physics step.
class ConstantForce final : public Component {
 public:
  static void Describe(Type<ConstantForce>& type);

  Vec2 force{0};
  float torque = 0;

 private:
  void OnPhysicsStep() override;
};

}  // namespace engine
