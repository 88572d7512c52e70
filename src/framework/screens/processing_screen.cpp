/*
 * Covers the app while something is being processed, holding back input and animating a row of
 * dots. Show disables the event system and fades the cover in, Hide fades it out, and GoDown
 * undoes the lock once the cover is gone. The dots run on their own from OnEnable, driven by a
 * phase that loops from 0 to 1.
 */
#include "framework/screens/processing_screen.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kSmallestDot = 0.5f, kLargestDot = 1.25f;

}  // namespace

void ProcessingScreen::Describe(engine::Type<ProcessingScreen>& type) {
  type.Field("dots", &ProcessingScreen::dots)
      .Field("canvasGroup", &ProcessingScreen::canvasGroup)
      .Field("animationType", &ProcessingScreen::animationType)
      .Field("animationTime", &ProcessingScreen::animationTime)
      .Field("minAlpha", &ProcessingScreen::minAlpha)
      .Field("maxAplha", &ProcessingScreen::maxAplha)
      .Field("_scrollRect", &ProcessingScreen::_scrollRect);
}

void ProcessingScreen::Show(engine::Listener<> onComplete) {
  // Already shown: the listener is still called, so that a caller waiting for it can go on.
  if (visibleCounter > 0) return onComplete();
  visibleCounter = 1;
  if (const engine::Ref<engine::EventSystem> current = engine::EventSystem::Current(); current->IsEnabled()) {
    // Remembered only if it was enabled here. If something else had already switched it off,
    // `eventSystem` stays empty and GoDown leaves it off.
    eventSystem = current;
    eventSystem->SetEnabled(false);
  }
  if (_scrollRect) _scrollRect->SetEnabled(false);

  // A hidden cover starts from clear, before it is activated; one that is already active keeps its
  // opacity, so it does not blink.
  if (canvasGroup && !Owner().IsActiveSelf()) canvasGroup->alpha = 0;
  Owner().SetActive(true);
  if (canvasGroup) {
    FadeCanvas(1, kFadeInSeconds, 0).OnComplete(std::move(onComplete));
  } else {
    onComplete();
  }
}

void ProcessingScreen::Hide(float time, float delay) {
  // Both must hold to skip: a cover that was active in the scene without a call to Show can still
  // be hidden.
  if (visibleCounter <= 0 && !Owner().IsActive()) return;
  if (canvasGroup && Owner().IsActiveSelf()) {
    FadeCanvas(0, time, delay).OnComplete(this, &ProcessingScreen::GoDown);
  } else {
    GoDown();
  }
  // Scrolling is enabled as the fade begins, but an event system that Show switched off stays off
  // until GoDown.
  if (_scrollRect) _scrollRect->SetEnabled(true);
}

engine::Tween ProcessingScreen::FadeCanvas(float targetOpacity, float time, float delay) {
  fadeCanvasTween.Kill();
  fadeCanvasTween = engine::tween::Fade(*canvasGroup, targetOpacity, time).SetDelay(delay);
  return fadeCanvasTween;
}

void ProcessingScreen::GoDown() {
  Owner().SetActive(false);
  // The exchange empties the field, so the same lock is not released twice.
  if (const engine::Ref<engine::EventSystem> locked = std::exchange(eventSystem, {})) locked->SetEnabled(true);
  visibleCounter = 0;
}

void ProcessingScreen::OnEnable() {
  if (animationType == AnimationType::none) return;
  animationTween = engine::tween::Value(this, 0.f, 1, animationTime, [this](float phase) {
                     AnimateDots(phase);
                   }).SetLoops(engine::kForever);
  // An even pace keeps the turn or the wave from slowing where one loop meets the next.
  if (animationType != AnimationType::Alpha) animationTween.SetEase(engine::Ease::Linear);
}

void ProcessingScreen::AnimateDots(float phase) const {
  for (size_t i = 0; i < dots.size(); ++i) {
    engine::UiImage& dot = *dots[i];
    if (animationType == AnimationType::Rotate) {
      // A full turn ends at the angle where it began, so the loop has no jump.
      dot.Owner().SetLocalAngle(-360 * phase);
      continue;
    }
    // Spreads one wave over the row. With four dots at phase 0, dot 0 has wave 1 and scale 1.25,
    // dot 1 has 0.5 and 0.875, and dot 2 has 0 and 0.5. Phase 1 gives the same picture as phase 0,
    // so the loop closes without a seam.
    const float place = static_cast<float>(i) / static_cast<float>(dots.size());
    const float wave = std::cos(2 * engine::kPi * (place + phase)) * 0.5f + 0.5f;
    dot.color.a = engine::Lerp(minAlpha, maxAplha, wave);
    const float scale = engine::Lerp(kSmallestDot, kLargestDot, wave);
    if (animationType == AnimationType::Scale) dot.Owner().SetLocalScale({scale, scale, 1});
  }
}

ENGINE_COMPONENT(ProcessingScreen);
