#pragma once

#include "engine/engine.h"

namespace Roadvale {

// Holds one wheel. When that is taken it sinks out of sight and rises with a copy, which can be taken once it is up.
class WheelPlatform final : public engine::Component {
 public:
  static void Describe(engine::Type<WheelPlatform>& type);

  void CreateNewWheel(engine::Object& wheel);
  engine::Ref<engine::Object> InstantiateNewWheel(engine::Object& wheel);
  void PopIn(engine::Listener<> onComplete);
  void PopUp(engine::Listener<> onComplete);

 private:
  float _platformStartYPosition = 0;  // world units
  engine::Vec3 _wheelStartPosition{0};
};

}  // namespace Roadvale
