#pragma once

#include "engine/engine.h"
#include "vehicles/hero/eye.h"

namespace Kivo::Planes::Controllers {

// The pilot's eyes, which follow a target while they have one and are enabled.
class HeroPlanesStalkingEyes final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroPlanesStalkingEyes>& type);

  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnFrame() override;

  float eyeSpeed = 5;
  std::vector<Eye> eyes;
  engine::Ref<engine::Object> _target;
};

}  // namespace Kivo::Planes::Controllers
