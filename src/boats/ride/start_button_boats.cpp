/*
 * Shows and fades the hint by setting animator flags, and brings it back after a spell of idling.
 * OnShow brings the first show, and the first fade announces the start of the game; the idle timer
 * cannot run before that. An island that opens hides the hint and clears the timer, and the finish
 * stops the timer for good.
 */
#include "boats/ride/start_button_boats.h"

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_float.h"
#include "boats/finish/finish.h"
#include "boats/islands/island.h"

namespace Game::Games::Boats {

void StartButtonBoats::Describe(engine::Type<StartButtonBoats>& type) {
  type.Field("startButton", &StartButtonBoats::startButton, engine::Required)
      .Field("fadedStateDuration", &StartButtonBoats::fadedStateDuration)
      .Action("StartButtonShow", &StartButtonBoats::StartButtonShow)
      .Action("StartButtonFade", &StartButtonBoats::StartButtonFade)
      .Action("StartButtonDisable", &StartButtonBoats::StartButtonDisable)
      .Action("ChangeCanRevealState", &StartButtonBoats::ChangeCanRevealState)
      .Action("ResetTimer", &StartButtonBoats::ResetTimer);
}
ENGINE_COMPONENT(StartButtonBoats);

void StartButtonBoats::OnStart() {
  _animator = Get<engine::Animator>();
  startButton->SetActive(false);
  OnShow.AddListenerOnce(this, &StartButtonBoats::StartButtonShow);
  Island::onOpenAction.AddListenerOnce(this, &StartButtonBoats::StartButtonDisable);
  Finish::onFinish.AddListenerOnce(this, &StartButtonBoats::DisableTimerOnFinish);
}

void StartButtonBoats::OnDisable() {
  OnShow.RemoveListenersOf(this);
  Island::onOpenAction.RemoveListenersOf(this);
  Finish::onFinish.RemoveListenersOf(this);
}

void StartButtonBoats::StartButtonShow() {
  startButton->SetActive(true);
  _animator->SetBool("ShouldReveal", true);
}

void StartButtonBoats::StartButtonFade() {
  _animator->SetBool("ShouldFade", true);
  // The exchange clears the flag as it reads it, so OnStartGame goes out with the first fade and
  // with no later one.
  if (std::exchange(_isFromStart, false)) OnStartGame.Dispatch();
}

void StartButtonBoats::StartButtonDisable() {
  startButton->SetActive(false);
  ResetTimer();
}

void StartButtonBoats::DisableTimerOnFinish() { _isFinish = true; }

bool StartButtonBoats::IsBoatMoving() {
  return (BoatDrag::instance && BoatDrag::instance->isDraging) || BoatFloat::instance->Floating();
}

void StartButtonBoats::OnFrame() {
  if (IsBoatMoving()) {
    // A child who has found the way by herself needs the hint no longer, wherever her finger is.
    if (startButton->IsActiveSelf()) StartButtonFade();
    // Leaves _timer as it stands: movement holds the count, and only ResetTimer clears it.
    return;
  }
  // Idling counts only after the first fade, with _canReveal granted, before the finish and with
  // no island open.
  if (_isFromStart || !_canReveal || _isFinish || Island::opened) return;
  _timer += engine::DeltaTime();
  if (_timer <= fadedStateDuration) return;
  // Nothing in this class sets ShouldReveal or ShouldFade back to false, so the animator is
  // rebound before the hint is shown again.
  _animator->Rebind();
  ResetTimer();
  // One grant is good for one reveal: ChangeCanRevealState has to set this again before idling can
  // bring the hint back.
  _canReveal = false;
  StartButtonShow();
}

}  // namespace Game::Games::Boats
