#include "cars/car/car_wheel.h"
#include "cars/track/scenery_random.h"
#include "engine/engine.h"
#include "framework/signals/game_signals.h"
#include "vehicles/garage/garage_animations.h"

namespace Roadvale {

// A lantern that bobs on its string, each from its own phase.
class AnimationChinaLightern final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationChinaLightern>& type) {
    type.Field("speed", &AnimationChinaLightern::speed, engine::ReadOnly);
  }

 private:
  void OnStart() override { speed = SceneryRandom().Range(1.f, 10.f); }
  void OnFrame() override {
    engine::Vec3 position = Owner().LocalPosition();
    position.y += std::sin(engine::Time() + speed) / 50;  // a step a frame
    Owner().SetLocalPosition(position);
  }

  float speed = 1;  // the phase
};
ENGINE_COMPONENT(AnimationChinaLightern);

// A wheel of the scenery, a windmill's or a crane's drum, that turns on its own and faster with the car's drive.
class SpinWheel final : public engine::Component {
 public:
  static void Describe(engine::Type<SpinWheel>& type) {
    type.Field("speedSpin", &SpinWheel::speedSpin).Field("clamp", &SpinWheel::clamp);
  }

 private:
  void OnFrame() override {
    const auto car = CarWheel::instance;
    _carAcceleration = car ? car->curSpeed / 100 : 0;
    Owner().Turn(std::clamp(_carAcceleration + speedSpin, -clamp, clamp) * engine::DeltaTime());
  }

  float speedSpin = 30;  // degrees a second at rest
  float clamp = 360;     // the fastest it turns, degrees a second
  float _carAcceleration = 0;
};
ENGINE_COMPONENT(SpinWheel);

// One gear of the garage's works.
struct GearRotationGear {
  static void Describe(engine::Type<GearRotationGear>& type) {
    type.Field("gear", &GearRotationGear::gear, engine::Required).Field("speed", &GearRotationGear::speed);
  }

  engine::Ref<engine::Object> gear;
  float speed = 60;  // degrees a second
};

// The garage's gears turn while it slides between departments, and stand where they stopped until the next slide.
class GearRotation final : public engine::Component {
 public:
  static void Describe(engine::Type<GearRotation>& type) {
    type.Field("gears", &GearRotation::gears)
        .Field("isAnimate", &GearRotation::isAnimate, engine::ReadOnly)
        .Action("DisableAnimation", &GearRotation::DisableAnimation);
  }

  void EnableAnimation(Kivo::Common::Painting::GarageAnimation) { isAnimate = true; }
  void DisableAnimation() { isAnimate = false; }

 private:
  void OnEnable() override {
    using namespace Kivo::Utils::Messaging;
    Signals::Get<DepartmentMovementSignal>().AddListener(this, &GearRotation::EnableAnimation);
    Signals::Get<DepartmentMovementWaitSignal>().AddListener(this, &GearRotation::DisableAnimation);
  }
  void OnDisable() override {
    using namespace Kivo::Utils::Messaging;
    Signals::Get<DepartmentMovementSignal>().RemoveListenersOf(this);
    Signals::Get<DepartmentMovementWaitSignal>().RemoveListenersOf(this);
  }
  void OnFrame() override {
    if (!isAnimate) return;
    for (const GearRotationGear& each : gears) {
      if (each.gear) each.gear->SetLocalEuler({0, 0, each.gear->LocalAngle() + engine::DeltaTime() * each.speed});
    }
  }

  std::vector<GearRotationGear> gears;
  bool isAnimate = false;
};
ENGINE_COMPONENT(GearRotation);

}  // namespace Roadvale
