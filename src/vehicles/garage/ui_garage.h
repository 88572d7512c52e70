#pragma once

#include "engine/tween/tween_handle.h"
#include "vehicles/garage/departments_controller.h"

namespace Kivo::Common::Painting {

// The garage's buttons: the arrows between the departments, the way back, and the race button that rises at the last.
class UIGarage final : public engine::Component {
 public:
  static void Describe(engine::Type<UIGarage>& type);

  // A tap during a slide is kept, the latest one, and taken once the slide is over: the arrow sounds and dips at once.
  void GoNextDepartment();
  void GoPreviousDepartment();
  void GoRace();
  void GoVehicleSelectionScene();

  int CurrentDepartmentIndex() const { return _currentDepartmentIndex; }  // during a slide, the one it leads to
  bool IsAction() const { return _isAction; }                             // a slide is running

  static inline engine::Ref<UIGarage> instance;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool IsOnLastDepartment() const {
    return _currentDepartmentIndex + 1 == departmentsController->GetDepartmentsCount();
  }
  void BeginSlide(int step);
  void EndSlide(int left);
  void TakeQueuedStep();
  void SetRightArrowBeckoning(bool beckoning) const;
  void MoveRaceButton(float positionY, std::string_view animation);

  engine::Ref<Controllers::DepartmentsController> departmentsController;
  engine::Ref<engine::Object> _leftArrow, _rightArrow, _raceButton;
  int _currentDepartmentIndex = 0;
  bool _isAction = false;
  int _queuedStep = 0;  // +1, -1, or 0 for none
  engine::Tween _queuedStepCall;
  engine::Tween _raceBtnTweener;
  float _raceBtnStartPosY = 0;
};

}  // namespace Kivo::Common::Painting
