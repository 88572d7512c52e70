// Plants that the car shakes: a dandelion that blows its seeds after the car, and a tree that drops leaves as a wheel
// rushes past under it.
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Roadvale {

class Dandelion final : public engine::Component {
 public:
  static void Describe(engine::Type<Dandelion>& type) {
    type.Field("dandelionParticle", &Dandelion::dandelionParticle, engine::Required)
        .Field("delay", &Dandelion::delay)
        .Action("Reset", &Dandelion::Reset);
  }

  // Its head grows back.
  void Reset() {
    dandelionParticle->velocityX = initialVelocity;
    if (Owner().ChildCount() > 1) Owner().Child(1).SetActive(true);
    delay = 0;
  }

  engine::Ref<engine::ParticleSystem> dandelionParticle;
  float delay = 0;  // the game time before which it lets the car by
  engine::FloatRange initialVelocity;

 private:
  static constexpr float kRest = 10;      // seconds before it blows again
  static constexpr float kRegrow = 9.9f;  // seconds before its head is back
  static constexpr float kCarriedBy = 5;  // the seeds fly at a fifth of the car's speed

  void OnEnable() override { initialVelocity = dandelionParticle->velocityX; }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || engine::Time() < delay) return;
    delay = engine::Time() + kRest;
    if (Owner().ChildCount() > 1) Owner().Child(1).SetActive(false);
    dandelionParticle->Restart();
    const auto body = other.AttachedBody();
    dandelionParticle->velocityX = body ? body->Velocity().x / kCarriedBy : 0.f;
    CallAfter("Reset", kRegrow, [this] { Reset(); });
  }
};
ENGINE_COMPONENT(Dandelion);

class TreeLeafFall final : public engine::Component {
 public:
  static void Describe(engine::Type<TreeLeafFall>& type) {
    type.Field("delay", &TreeLeafFall::delay)
        .Field("leaf", &TreeLeafFall::leaf, engine::Required)
        .Field("offset", &TreeLeafFall::offset)
        .Field("lastGen", &TreeLeafFall::lastGen, engine::ReadOnly);
  }

  float delay = 1;  // seconds between two showers
  float lastGen = -1000;
  engine::Ref<engine::ParticleSystem> leaf;
  engine::Vec3 offset{0};  // from the tree

 private:
  static constexpr float kShakingSpeed = 5;  // units a second

  void OnTriggerStay(engine::Collider& other) override {
    if (other.Owner().Name().find("Wheel") == std::string::npos) return;
    const auto car = other.Owner().Parent();
    const auto body = car ? car->Get<engine::Body>() : nullptr;
    if (!body || std::abs(body->Velocity().x) < kShakingSpeed) return;
    if (engine::Time() - lastGen < delay) return;
    leaf->Owner().SetPosition(Owner().Position() + offset);
    leaf->Play();
    lastGen = engine::Time();
  }
};
ENGINE_COMPONENT(TreeLeafFall);

}  // namespace Roadvale
