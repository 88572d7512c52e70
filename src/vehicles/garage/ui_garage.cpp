/*
 * Steps through the garage's departments and sends the signals that load the race or the vehicle
 * selection. A step goes from BeginSlide, which moves the index and activates the new department,
 * through GarageAnimations to EndSlide, which switches the old one off. _isAction holds between
 * the two; a tap in that time waits in _queuedStep and goes through the same methods afterwards.
 */
#include "vehicles/garage/ui_garage.h"

#include "cloud/analytics/app_track.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "vehicles/garage/garage_animations.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/vehicle_signals.h"

namespace Kivo::Common::Painting {
namespace {

void ReportDepartmentDone() {
  if (const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>()) track->SendEventGoNext();
}

}  // namespace

using Utils::Messaging::Signals;
namespace ScenesSignals = Utils::Messaging::ScenesSignals;

void UIGarage::Describe(engine::Type<UIGarage>& type) {
  type.StepOrder(-10)  // its start signal hides the boat, which the bootstrap then shows
      .Field("departmentsController", &UIGarage::departmentsController, engine::Required)
      .Field("_leftArrow", &UIGarage::_leftArrow, engine::Required)
      .Field("_rightArrow", &UIGarage::_rightArrow, engine::Required)
      .Field("_raceButton", &UIGarage::_raceButton, engine::Required)
      .Property("CurrentDepartmentIndex", &UIGarage::CurrentDepartmentIndex)
      .Property("IsAction", &UIGarage::IsAction)
      .Action("GoNextDepartment", &UIGarage::GoNextDepartment)
      .Action("GoPreviousDepartment", &UIGarage::GoPreviousDepartment)
      .Action("GoRace", &UIGarage::GoRace)
      .Action("GoVehicleSelectionScene", &UIGarage::GoVehicleSelectionScene);
}

void UIGarage::OnCreate() {
  instance = this;
  engine::ActionEvent& onRace = _raceButton->Get<engine::Button>()->onClick;
  // The last department has no next one to go to, so leaving it for the race is what reports it
  // done.
  onRace.AddListener(this, [this] {
    if (IsOnLastDepartment()) ReportDepartmentDone();
  });
  onRace.AddListener(this, &UIGarage::GoRace);
}

void UIGarage::OnStart() {
  _raceButton->GetInParents<engine::Canvas>()->Rebuild();  // a game may just have resized the camera
  // Read after the rebuild, as this is the height that the button returns to when the last
  // department is left.
  _raceBtnStartPosY = _raceButton->Position().y;
  departmentsController->GoToDepartment(_currentDepartmentIndex);
  Signals::Get<ScenesSignals::PaintingSceneEnterSignal>().Dispatch();
}

void UIGarage::GoNextDepartment() {
  if (_isAction) {
    _queuedStep = +1;
    return;
  }
  // A queued step is stored without a look at the ends, so one that would lead past the last
  // department is dropped here.
  if (IsOnLastDepartment()) return;
  ReportDepartmentDone();
  BeginSlide(+1);
  // BeginSlide has already moved the index, so this asks about the destination: with three
  // departments, going from 1 to 2 gives 2 + 1 == 3, and the race button takes the arrow's place.
  if (IsOnLastDepartment()) {
    _rightArrow->SetActive(false);
    _raceButton->Get<engine::Animator>()->SetEnabled(true);
    MoveRaceButton(_rightArrow->Position().y, "RaceButton");
  }
  // No other step can move the index while _isAction holds, so at the ending the department that
  // was left is still one below it.
  GarageAnimations::instance->AnimateNext({this, [this] { EndSlide(_currentDepartmentIndex - 1); }});
  departmentsController->GoToDepartment(_currentDepartmentIndex);
}

void UIGarage::GoPreviousDepartment() {
  if (_isAction) {
    _queuedStep = -1;
    return;
  }
  if (_currentDepartmentIndex == 0) return;
  // Asked before BeginSlide, which moves the index off the last department.
  if (IsOnLastDepartment()) {
    MoveRaceButton(_raceBtnStartPosY, "RaceButtonOnpos");
    _rightArrow->SetActive(true);
  }
  BeginSlide(-1);
  const auto arrive = [this] {
    EndSlide(_currentDepartmentIndex + 1);
    // Only on arrival, so that the animation started by MoveRaceButton can run during the slide.
    _raceButton->Get<engine::Animator>()->SetEnabled(false);
    // The sticker department's PrepareCar leaves the brushwick with an empty paster, so painting
    // needs its brush back.
    if (_currentDepartmentIndex == 0) PaintDepartment::instance->UseLastBrush();
  };
  GarageAnimations::instance->AnimatePrevious({this, arrive});
  departmentsController->GoToDepartment(_currentDepartmentIndex);
}

// The callers have checked that the new index exists. Until EndSlide both departments are active,
// as both are in view during the slide.
void UIGarage::BeginSlide(int step) {
  _isAction = true;
  _currentDepartmentIndex += step;
  _leftArrow->SetActive(_currentDepartmentIndex > 0);
  SetRightArrowBeckoning(false);
  departmentsController->departments[_currentDepartmentIndex]->ActivateObjects();
}

void UIGarage::EndSlide(int left) {
  departmentsController->departments[left]->DeactivateObjects();
  SetRightArrowBeckoning(true);
  // Must be cleared before the queued step is taken, or that step would only queue itself again.
  _isAction = false;
  // In the next frame, out of the slide's own ending.
  if (_queuedStep != 0) _queuedStepCall = engine::tween::After(this, 0, [this] { TakeQueuedStep(); });
}

void UIGarage::TakeQueuedStep() {
  // Emptied before the step starts, or the end of that slide would take it a second time.
  const int step = std::exchange(_queuedStep, 0);
  if (step > 0) GoNextDepartment();
  if (step < 0) GoPreviousDepartment();
}

// They stay tappable during a slide, which keeps what they are told; only the right one's beckoning rests.
void UIGarage::SetRightArrowBeckoning(bool beckoning) const {
  _rightArrow->Get<engine::Animator>()->SetEnabled(beckoning);
}

void UIGarage::MoveRaceButton(float positionY, std::string_view animation) {
  // Two quick steps can reverse the button within its one-second move, and two running tweens
  // would pull it to different heights.
  _raceBtnTweener.Kill();
  _raceBtnTweener = engine::tween::MoveY(*_raceButton, positionY, 1);
  _raceButton->Get<engine::Animator>()->Play(animation);
}

void UIGarage::GoRace() { Signals::Get<ScenesSignals::RaceSceneLoadSignal>().Dispatch(); }

void UIGarage::GoVehicleSelectionScene() { Signals::Get<ScenesSignals::SelectionSceneLoadSignal>().Dispatch(); }

ENGINE_COMPONENT(UIGarage);

}  // namespace Kivo::Common::Painting
