/*
 * Keeps one menu item in step with the state of its pack. Enabling reads the state and shows it at
 * once, then listens for signals; every change passes through SetCurrentState, which sets the
 * spinner, the click flag and the look. A tap reads the state again and either sends a download
 * request or calls the subclass's hook. All fades share one sequence, so each new one kills the
 * one before.
 */
#include "framework/downloads/settings_menu_item.h"

#include "engine/tween/tween.h"
#include "framework/downloads/asset_download.h"

namespace {

using namespace Kivo::Utils::AssetManagement;
using Kivo::Common::AssetDownload;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::ScreenSignals::ErrorScreenCloseSignal;
namespace tween = engine::tween;

constexpr float kFadeSeconds = 0.5f;
constexpr float kSpinnerStepSeconds = 0.1f;

}  // namespace

void SettingsMenuItem::Describe(engine::Type<SettingsMenuItem>& type) {
  type.Field("_assetLabelReference", &SettingsMenuItem::_assetLabelReference, engine::Required)
      .Field("_canvasGroup", &SettingsMenuItem::_canvasGroup, engine::Required)
      .Field("_bgMain", &SettingsMenuItem::_bgMain, engine::Required)
      .Field("_bgColored", &SettingsMenuItem::_bgColored, engine::Required)
      .Field("_bgColors", &SettingsMenuItem::_bgColors, engine::Required)
      .Field("_progressBar", &SettingsMenuItem::_progressBar, engine::Required)
      .Field("_processing", &SettingsMenuItem::_processing, engine::Required)
      .Field("_states", &SettingsMenuItem::_states, engine::Required)
      .Field("_disableCompleteButton", &SettingsMenuItem::_disableCompleteButton)
      .Field("_canClick", &SettingsMenuItem::_canClick, engine::ReadOnly)
      .Property("CurrentState", &SettingsMenuItem::CurrentState)
      .Action("ButtonClick", &SettingsMenuItem::ButtonClick)
      .Action("UpdateItemState", &SettingsMenuItem::UpdateItemState);
}

void SettingsMenuItem::OnEnable() {
  // Set before the state is read, so that SetCurrentState takes the path without animation.
  _firstUpdateState = true;
  UpdateItemState();
  Signals::Get<ItemStateChangedSignal>().AddListener(this, &SettingsMenuItem::OnStateChanged);
  Signals::Get<ItemDownloadingSignal>().AddListener(this, &SettingsMenuItem::UpdateProgressBar);
  Signals::Get<ErrorScreenCloseSignal>().AddListener(this, &SettingsMenuItem::OnDownloadErrorScreenClose);
  OnEnabled();
}

void SettingsMenuItem::OnDisable() {
  Signals::Get<ItemStateChangedSignal>().RemoveListenersOf(this);
  Signals::Get<ItemDownloadingSignal>().RemoveListenersOf(this);
  Signals::Get<ErrorScreenCloseSignal>().RemoveListenersOf(this);
  // Spin loops for ever, so it has to be stopped from outside.
  SetProcessingRoutine(false);
  OnDisabled();
}

void SettingsMenuItem::ButtonClick() {
  if (!_canClick) return;
  // The pack may have come or gone since the last signal. This also turns Error into one of the
  // other states, so one tap can retry a failed download.
  UpdateItemState();
  if (_currentState == ItemState::Complete) {
    OnCompleteClick();
  } else if (_currentState == ItemState::CanDownload) {
    Signals::Get<StartDownloadAssetSignal>().Dispatch(_assetLabelReference);
  }
}

void SettingsMenuItem::UpdateItemState() {
  SetCurrentState(AssetDownload::GetItemState(_assetLabelReference));
  // Kills the fade that SetCurrentState may have just begun and hides the finished button at once,
  // if it is set to hide.
  if (_currentState == ItemState::Complete) DisableButton(true);
}

void SettingsMenuItem::SetCanClick() {
  // Complete is not clickable by this rule; DisableButton allows taps again once a finished button
  // has faded.
  _canClick = _currentState == ItemState::CanDownload || _currentState == ItemState::Error;
}

void SettingsMenuItem::OnStateChanged(const std::string& label, ItemState state) {
  // A repeated IsLoading would restart the fade, so it is dropped.
  const bool isStillLoading = state == ItemState::IsLoading && _currentState == ItemState::IsLoading;
  if (label == _assetLabelReference && !isStillLoading) SetCurrentState(state);
}

void SettingsMenuItem::UpdateProgressBar(float percent) {
  // The signal names no pack, so the item that is loading takes it for its own.
  if (_currentState == ItemState::IsLoading) _progressBar->fillAmount = percent;
}

void SettingsMenuItem::OnDownloadErrorScreenClose(Kivo::Common::Screens::ErrorScreenType) {
  if (_currentState == ItemState::Error) SetCurrentState(AssetDownload::GetItemState(_assetLabelReference));
}

void SettingsMenuItem::SetCurrentState(ItemState state) {
  // Keeps a repeated Complete from bringing a hidden button back into view.
  if (state == ItemState::Complete && _currentState == ItemState::Complete) return;
  _currentState = state;
  if (state == ItemState::CanDownload)
    _progressBar->fillAmount = 0;  // or a second download would begin with a full bar
  SetProcessingRoutine(state == ItemState::Processing);
  // Must come before Fade, which takes the click flag away again for Complete.
  SetCanClick();
  _firstUpdateState ? FadeImmediately() : Fade();
}

void SettingsMenuItem::SetProcessingRoutine(bool on) {
  if (!on) {
    _processingRoutine.Stop();
  } else if (!_processingRoutine.IsRunning()) {
    _processingRoutine = Start(Spin());
  }
}

engine::Routine SettingsMenuItem::Spin() {
  const std::size_t count = _processing.size();
  // Four dots start with alphas 0, 0.25, 0.5 and 0.75.
  for (std::size_t i = 0; i < count; ++i) _processing[i]->color.a = static_cast<float>(i) / static_cast<float>(count);
  while (true) {
    // Runs from the back, so each dot takes the old colour of the one before it; from the front,
    // one colour would spread to all.
    for (std::size_t i = count - 1; i > 0; --i) _processing[i]->color = _processing[i - 1]->color;
    _processing.front()->color = _processing.back()->color;
    co_await engine::Seconds(kSpinnerStepSeconds);
  }
}

// The content fades out while the background changes, SetActiveItem swaps the look while the
// content is invisible, and the content fades in again: one second in all.
void SettingsMenuItem::Fade() {
  const bool isComplete = _currentState == ItemState::Complete;
  if (isComplete) _canClick = false;
  _buttonFadeSequence.Kill();
  _buttonFadeSequence = engine::Sequence(this)
                            .Append(tween::Fade(*_bgMain, 1, kFadeSeconds))
                            .Join(tween::Tint(*_bgColored, _bgColors[StateIndex()], kFadeSeconds))
                            .Join(tween::Fade(*_canvasGroup, 0, kFadeSeconds))
                            .AppendCall(this, &SettingsMenuItem::SetActiveItem)
                            .Append(tween::Fade(*_canvasGroup, 1, kFadeSeconds));
  if (isComplete) _buttonFadeSequence.OnComplete(this, [this] { DisableButton(false); });
}

void SettingsMenuItem::FadeImmediately() {
  _buttonFadeSequence.Kill();
  _firstUpdateState = false;
  _bgMain->color.a = _canvasGroup->alpha = 1;
  _bgColored->color = _bgColors[StateIndex()].WithAlpha(1);
  SetActiveItem();
}

void SettingsMenuItem::SetActiveItem() {
  // Compares the objects rather than the indexes, so a look shared by several states stays on for
  // each of them.
  for (const auto& look : _states) look->SetActive(look == _states[StateIndex()]);
}

void SettingsMenuItem::DisableButton(bool immediately) {
  if (!_disableCompleteButton) return;
  const auto finish = [this] {
    // Complete is the last state, so back() is its look.
    _states.back()->SetActive(false);
    _canClick = true;
  };
  _buttonFadeSequence.Kill();
  if (immediately) {
    _bgMain->color.a = _canvasGroup->alpha = _bgColored->color.a = 0;
    return finish();
  }
  _buttonFadeSequence = engine::Sequence(this)
                            .Append(tween::Fade(*_bgMain, 0, kFadeSeconds))
                            .Join(tween::Fade(*_canvasGroup, 0, kFadeSeconds))
                            .Join(tween::Fade(*_bgColored, 0, kFadeSeconds))
                            .AppendCall(this, finish);
}

ENGINE_COMPONENT(SettingsMenuItem);
