#pragma once

#include <vector>

#include "engine/engine.h"
#include "vehicles/hero/eye.h"

// The hero's eyes, following a sticker in the garage. It starts switched off.
class HeroStalkingEyes : public engine::Component {
 public:
  static void Describe(engine::Type<HeroStalkingEyes>& type);

  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }
  void EnableStalking() { _canStalk = true; }
  void DisableStalking() { _canStalk = false; }
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

 protected:
  void OnCreate() override { SetEnabled(false); }
  void OnFrame() override;

  void Stalk();  // one frame's move, if it may and has a target

 private:
  float eyeSpeed = 5;
  std::vector<Eye> eyes;
  engine::Ref<engine::Object> _target;
  bool _canStalk = false;
};
