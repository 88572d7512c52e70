#pragma once

#include <vector>

#include "engine/physics/body.h"

namespace engine {

// Pushes the body on its object at every physics step.
class ConstantForce final : public Component {
 public:
  static void Describe(Type<ConstantForce>& type);

  Vec2 force{0};
  Vec2 relativeForce{0};  // turns with the body
  float torque = 0;

 private:
  void OnPhysicsStep() override;
};

// Pushes every body that is in its object's trigger, once a step however many of the body's colliders are.
class ForceArea final : public Component {
 public:
  static void Describe(Type<ForceArea>& type);

  Vec2 force{0};  // turns with the object
  LayerMask layers = LayerMask::All();

 private:
  void OnTriggerEnter(Collider& other) override { Push(other); }
  void OnTriggerStay(Collider& other) override { Push(other); }
  void OnPhysicsStep() override { _pushed.clear(); }

  void Push(const Collider& other);

  std::vector<Ref<Body>> _pushed;
};

}  // namespace engine
