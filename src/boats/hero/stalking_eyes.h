#pragma once

#include <vector>

#include "engine/engine.h"
#include "vehicles/hero/eye.h"

// The eyes of a creature on the route, following the hero. All of them start and stop together.
class StalkingEyes final : public engine::Component {
 public:
  static void Describe(engine::Type<StalkingEyes>& type);

  static inline engine::Event<> OnStartStalking;  // the boat is out of the boathouse

  static void EnableStalking() { _canStalk = true; }
  void EnableStalkFromAnimator() { _canStalk = true; }
  void DisableStalkFromAnimator() { _canStalk = false; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  static inline bool _canStalk = false;

  float eyeSpeed = 5;
  std::vector<Eye> eyes;
};
