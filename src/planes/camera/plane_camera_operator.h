#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Vehicles {

// On the plane: has the camera fall behind when the plane speeds up, and close in when it slows down.
class PlaneCameraOperator final : public engine::Component {
 public:
  enum class Mode { None, Forward, Back };

  static void Describe(engine::Type<PlaneCameraOperator>& type);

  void PlayForward();
  void PlayTurbo();
  void PlayBackward();
  void SetModeNone() { mMode = Mode::None; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _playForwardXDamping = 3.5f;
  float _lowAspectPlayForwardXDamping = 2.5f;  // a narrow screen has less room to lag in
  Mode mMode = Mode::None;
};

}  // namespace Kivo::Planes::Vehicles
