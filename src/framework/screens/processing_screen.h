#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/ui_image.h"

// A busy overlay that its owner shows and hides directly. The UI takes no touches while it is up.
class ProcessingScreen final : public engine::Component {
 public:
  enum class AnimationType { Scale, Rotate, Alpha, none };

  static void Describe(engine::Type<ProcessingScreen>& type);

  void Show(engine::Listener<> onComplete = {});
  void Hide(float time, float delay);

 private:
  void OnEnable() override;
  void OnDisable() override { animationTween.Kill(); }

  engine::Tween FadeCanvas(float targetOpacity, float time, float delay);
  void GoDown();
  void AnimateDots(float phase) const;

  std::vector<engine::Ref<engine::UiImage>> dots;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // without one it switches at once
  AnimationType animationType = AnimationType::Scale;
  float animationTime = 1;  // seconds for one cycle
  float minAlpha = 0;
  float maxAplha = 1;
  engine::Ref<engine::ScrollView> _scrollRect;  // rests while the overlay is up

  engine::Tween animationTween;
  engine::Ref<engine::EventSystem> eventSystem;  // set if it was this overlay that switched it off
  int visibleCounter = 0;
  engine::Tween fadeCanvasTween;
};
