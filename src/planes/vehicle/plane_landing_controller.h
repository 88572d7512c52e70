#pragma once

#include "engine/tween/tween_handle.h"
#include "planes/vehicle/plane_manual_mode_controller.h"

namespace Kivo::Planes::Vehicles {

// Ends the flight. Beside a trigger on the plane, it lets the wheels down over the road, and once the child lets go
// there it glides down, rolls to the hangar, has the pilot jump out and gives the prize.
class PlaneLandingController final : public engine::Component {
 public:
  enum class Mode { Off, WaitLanding, Landing, Braking };

  static void Describe(engine::Type<PlaneLandingController>& type);

  // Asks for the photo, and for the garage after it.
  static void ReloadScene();

  static inline engine::Event<> onLanding;  // the glide begins

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void WaitLandingUpdate();
  void Glide();
  void TouchDown();
  void Brake();
  void SetDoorSotring();
  void HeroJump();
  engine::Rect PlaneArea() const;  // in the world, as it stands
  void OnCompleteAction();
  void ShowPrize();
  void ResetLanding();

  engine::Ref<PlaneBehaviour> _plane;
  engine::Ref<PlaneManualModeController> _manualModeController;
  float _velocity = 4;  // units a second, forwards and down, of the glide
  float _descentRate = 1;
  std::string _vehicleSortingLayer = "Vehicle";  // the pilot's, once he is out
  engine::Rect _extent;  // units from the plane's origin, facing right: all that it draws, its blades at their longest
  Mode _mode = Mode::Off;
  bool _isTriggeredRoad = false;
  engine::Tween _heroJumpSequence;
};

}  // namespace Kivo::Planes::Vehicles
