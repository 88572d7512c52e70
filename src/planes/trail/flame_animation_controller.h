#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Kivo::Planes::Trail {

// Runs the animator of one engine, a flame or a propeller, for the length of a flight. A flame grows with the speed.
class FlameAnimationController final : public engine::Component {
 public:
  static void Describe(engine::Type<FlameAnimationController>& type);

  void InitFlame();
  void InitFlameManually();
  void StopFlame() { Get<engine::Animator>()->SetTrigger(_stopTrigger); }
  void ResetFlame();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  std::string _initTrigger = "Init";
  std::string _isFastBool = "IsFast";
  std::string _stopTrigger = "Stop";
  engine::Ref<engine::Object> _flameControl;  // its x scale is the flame's length; a propeller has none
  float _maxPlaneSpeed = 24;
  float _minControlScale = 0.6f;
  float _maxControlScale = 1;
  bool _manualFlameInit = false;        // otherwise it lights when the flight has loaded
  bool _heightDependantFlames = false;  // it then grows from nothing between these two heights of the camera
  float _minYThreshold = 0;
  float _maxYThreshold = 0;
  bool _isInit = false;
};

}  // namespace Kivo::Planes::Trail
