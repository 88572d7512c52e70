#pragma once

#include "planes/vehicle/plane_manual_mode_controller.h"

namespace Kivo::Planes::Vehicles {

// Waits on the runway for any press, then rolls, climbs, hands the plane to the child and disables itself.
class PlaneTakeoffController final : public engine::Component {
 public:
  enum class Mode { Off, Run, Takeoff };

  static void Describe(engine::Type<PlaneTakeoffController>& type);

  void Takeoff();
  void DisableTakeOff();

  static inline engine::Event<> onTakeoffCompleteAction;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Begin(Mode mode);
  void Run();
  void Climb();

  engine::Ref<PlaneBehaviour> _plane;
  engine::Ref<PlaneManualModeController> _manualModeController;
  float _runDuration = 1;  // seconds
  float _takeoffDuration = 1;
  float _velocity = 24;
  Mode _mode = Mode::Off;
  float _ratio = 0;  // of the present phase
};

}  // namespace Kivo::Planes::Vehicles
