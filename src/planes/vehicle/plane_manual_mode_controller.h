#pragma once

#include "engine/ui/pointer/gestures.h"
#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes::Vehicles {

// Steering with one finger: the plane flies towards it while it is held, and a short tap behind the plane turns it
// round. A finger that is held while this is disabled steers again afterwards.
class PlaneManualModeController final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneManualModeController>& type);

  void TouchBegan(const engine::Gesture& gesture);
  void TouchDown(const engine::Gesture& gesture);
  void TouchEnded(const engine::Gesture& gesture);
  void Tap(const engine::Gesture& gesture);

  bool CanControl = false;  // from the end of the take-off

 private:
  void OnCreate() override { _planeBehaviour = Get<PlaneBehaviour>(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  bool IsSteering(const engine::Gesture& gesture) const;
  void TakeOver();

  engine::Ref<PlaneBehaviour> _planeBehaviour;
  std::optional<engine::Gesture> _currentGesture;
  engine::Vec3 _targetPosition{0};
  float _manualModeTime = 0;     // seconds that the finger has steered
  bool _isTouchOnPlane = false;  // it came down on the plane and has not left it
};

}  // namespace Kivo::Planes::Vehicles
