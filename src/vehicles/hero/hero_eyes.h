#pragma once

#include <vector>

#include "engine/engine.h"
#include "vehicles/hero/eye.h"

// The hero's eyes, which follow a target while the game says that they watch it: a sticker in the garage, a thing in
// the sky. They start switched off.
class HeroEyes : public engine::Component {
 public:
  static void Describe(engine::Type<HeroEyes>& type);

  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

 protected:
  virtual bool Watching() const = 0;  // in this frame, with a target

 private:
  void OnCreate() final { SetEnabled(false); }
  void OnFrame() final;

  float eyeSpeed = 5;  // the share of the remaining way per second
  std::vector<Eye> eyes;
  engine::Ref<engine::Object> _target;
};
