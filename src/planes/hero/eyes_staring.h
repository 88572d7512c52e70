#pragma once

#include "engine/engine.h"

namespace Common::EyesStaring {

struct EyeStaring {
  static void Describe(engine::Type<EyeStaring>& type);

  engine::Ref<engine::Object> eye;  // the pupil
  engine::Ref<engine::Object> sclera;
};

// A creature's eyes, which all look at the pilot the way the first one does.
class EyesStaring final : public engine::Component {
 public:
  static void Describe(engine::Type<EyesStaring>& type);

  // Looks straight ahead until it is enabled again.
  void SetDeadpanLook();

 private:
  void OnEnable() override;
  void OnFrame() override;

  engine::Routine Recenter();

  float _radiusOfMovement = 0;
  float _eyeMovementSpeed = 0;
  float _initLookTime = 0;  // seconds to look ahead again
  std::vector<EyeStaring> _eyes;
  engine::Ref<engine::Object> _target;
};

}  // namespace Common::EyesStaring
