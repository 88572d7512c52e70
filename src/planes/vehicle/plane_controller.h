#pragma once

#include "planes/vehicle/scene_sorting.h"

namespace Kivo::Planes::Trail {
class FlameAnimationController;
}

namespace Kivo::Planes::Vehicles {

class PlaneCameraOperator;

// Company that flies along with the plane and can be sent off at once.
class ICompanion {
 public:
  virtual void FlyAwayImmediately() = 0;

 protected:
  ~ICompanion() = default;
};

// On the plane's root: knows its parts, and who is flying along with it.
class PlaneController final : public SceneSorting {
 public:
  static void Describe(engine::Type<PlaneController>& type);

  PlaneController();

  void KillTweens();
  void InitFlames();
  void StopFlames();  // unless the wheels are out

  engine::Ref<PlaneCameraOperator> cameraOperator;
  engine::Ref<engine::Object> heroPosition;   // the pilot's seat
  engine::Ref<engine::Object> hookTransform;  // where a passenger holds on
  engine::Ref<engine::Object> anchorPoint;    // what a flock follows
  engine::Ref<engine::Object> rotatingBody;   // all that is seen, for devices to turn and shrink

  // Each is set by the companion itself, for as long as it stays.
  engine::Ref<engine::Component> currentBirdFlock;
  engine::Ref<engine::Component> currentFollowingBot;

 private:
  void OnCreate() override;

  std::vector<engine::Ref<Trail::FlameAnimationController>> _flames;
};

}  // namespace Kivo::Planes::Vehicles
