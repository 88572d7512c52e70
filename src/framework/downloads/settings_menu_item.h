#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_image.h"
#include "framework/downloads/download_signals.h"

// Shows the state of one pack in a menu, and asks for the pack when it is tapped.
class SettingsMenuItem : public engine::Component {
 public:
  using ItemState = Kivo::Utils::AssetManagement::ItemState;

  static void Describe(engine::Type<SettingsMenuItem>& type);

  ItemState CurrentState() const { return _currentState; }
  void ButtonClick();
  void UpdateItemState();

 protected:
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnCompleteClick() {}
  virtual void SetCanClick();

  bool _canClick = true;

 private:
  template <class T>
  using PerState = std::array<T, static_cast<std::size_t>(ItemState::Complete) + 1>;

  void OnEnable() final;
  void OnDisable() final;

  void OnStateChanged(const std::string& label, ItemState state);
  void UpdateProgressBar(float percent);
  void OnDownloadErrorScreenClose(Kivo::Common::Screens::ErrorScreenType);

  void SetCurrentState(ItemState state);
  void SetProcessingRoutine(bool on);
  engine::Routine Spin();
  void Fade();
  void FadeImmediately();
  void SetActiveItem();
  void DisableButton(bool immediately);
  std::size_t StateIndex() const { return static_cast<std::size_t>(_currentState); }

  std::string _assetLabelReference;
  engine::Ref<engine::CanvasGroup> _canvasGroup;  // the content, which fades out and in at a change of state
  engine::Ref<engine::UiImage> _bgMain;
  engine::Ref<engine::UiImage> _bgColored;
  PerState<engine::Color> _bgColors;
  engine::Ref<engine::UiImage> _progressBar;
  std::vector<engine::Ref<engine::UiImage>> _processing;  // the spinner's dots
  PerState<engine::Ref<engine::Object>> _states;
  bool _disableCompleteButton = false;  // it fades away once the pack is there, but still takes taps

  ItemState _currentState = ItemState::CanDownload;
  bool _firstUpdateState = true;  // the next change is shown without animation
  engine::RoutineHandle _processingRoutine;
  engine::Sequence _buttonFadeSequence;
};
