// The cars game's busy overlay: it counts shows like the app's own, raises events of its own as it comes and goes, and
// its dots swell one after another.
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/ui_image.h"

namespace Roadvale::_UI {

// While it is up, the event system it found is switched off, so that system handles no touches.
// Show takes the system away, and GiveTouchesBack returns it once the overlay is gone, not when
// Hide is called.
class ProcessingScreen final : public engine::Component {
 public:
  static void Describe(engine::Type<ProcessingScreen>& type) {
    type.Field("dots", &ProcessingScreen::dots)
        .Field("canvasGroup", &ProcessingScreen::canvasGroup)
        .Field("onShow", &ProcessingScreen::onShow)
        .Field("onHide", &ProcessingScreen::onHide)
        .Field("_downScaleColor", &ProcessingScreen::_downScaleColor)
        .Field("_targetScale", &ProcessingScreen::_targetScale)
        .Field("_initialScale", &ProcessingScreen::_initialScale)
        .Field("_upScaleColor", &ProcessingScreen::_upScaleColor)
        .Field("_duration", &ProcessingScreen::_duration)
        .Field("_visibleCounter", &ProcessingScreen::_visibleCounter)
        .Action("Show", &ProcessingScreen::ShowBound)
        .Action("Hide", &ProcessingScreen::HideBound);
  }

  void Show(engine::Listener<> onComplete = {}) {
    // A show while one already stands adds nothing to the counter: its callback runs at once and
    // onShow is not raised again. Two shows in a row therefore need one Hide.
    if (_visibleCounter > 0) {
      if (onComplete) onComplete();
      return;
    }
    ++_visibleCounter;
    // A system that is already off is not remembered, so the hide will not switch it on.
    if (const auto current = engine::EventSystem::Current(); current && current->IsEnabled()) {
      _eventSystem = current;
      _eventSystem->SetEnabled(false);
    }
    if (!canvasGroup) {
      Owner().SetActive(true);
      if (onComplete) onComplete();
    } else {
      // Alpha is cleared before the object wakes, or it could appear at an old opacity. An object
      // that is already active fades on from the alpha it has.
      if (!Owner().IsActiveSelf()) {
        canvasGroup->alpha = 0;
        Owner().SetActive(true);
      }
      FadeCanvas(1, std::move(onComplete), kFadeSeconds);
    }
    // Raised as the fade begins. With a canvas group the callback comes later, when the fade ends;
    // without one it has already run.
    onShow.Dispatch();
  }

  // The delay is not used: the overlay goes as soon as it is told.
  void Hide(float time, float /*delay*/) {
    // An overlay that is active though no show was counted can still be hidden.
    if (_visibleCounter <= 0 && !Owner().IsActive()) return;
    if (!canvasGroup) {
      Owner().SetActive(false);
      GiveTouchesBack();
    } else if (Owner().IsActiveSelf()) {
      // Touches stay off during the fade; its completion gives them back.
      FadeCanvas(0, {}, time);
    }
    onHide.Dispatch();
  }

  // Needs a canvas group. The former fade is killed so that two do not drive one alpha. The target
  // decides what the end does: 0 is below kHidden, so the object goes off and touches return
  // before the callback runs; 1 leaves it on.
  void FadeCanvas(float targetOpacity, engine::Listener<> onComplete, float time) {
    _fadeTween.Kill();
    _fadeTween = engine::tween::Fade(*canvasGroup, targetOpacity, time)
                     .OnComplete(this, [this, targetOpacity, onComplete = std::move(onComplete)] {
                       if (targetOpacity < kHidden) {
                         Owner().SetActive(false);
                         GiveTouchesBack();
                       }
                       if (onComplete) onComplete();
                     });
  }

  int VisibleCounter() const { return _visibleCounter; }

 private:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kHidden = 0.1f;      // an alpha below it is gone
  static constexpr float kStagger = 1.f / 3;  // seconds between one dot and the next

  void ShowBound() { Show(); }
  void HideBound() { Hide(kFadeSeconds, 0); }

  void GiveTouchesBack() {
    // The reference is emptied as it is read, so a second call has no system to switch on. The
    // counter stops at zero when no show was counted.
    if (const auto locked = std::exchange(_eventSystem, {})) locked->SetEnabled(true);
    if (_visibleCounter > 0) --_visibleCounter;
  }

  void OnEnable() override {
    for (std::size_t i = 0; i < dots.size(); ++i) {
      if (!dots[i]) continue;
      engine::UiImage& dot = *dots[i];
      // Each dot is put back to small and faint, since a tween killed by OnDisable can leave it in
      // mid-swing.
      dot.Owner().SetLocalScale(_initialScale);
      dot.color = _downScaleColor;
      // The first dot starts at once, the second after 0.33 seconds, the third after 0.67. At half
      // a second each way a full swing lasts one second, so three dots run a third of a swing
      // apart. An empty entry still keeps its place in the rhythm.
      const float delay = float(i) * kStagger;
      _dotsScale.push_back(engine::tween::Scale(dot.Owner(), _targetScale, _duration)
                               .SetDelay(delay)
                               .SetLoops(engine::kForever, engine::LoopType::Yoyo)
                               .SetEase(engine::Ease::InOutSine));
      _dotsColor.push_back(engine::tween::Fade(dot, _upScaleColor, _duration)
                               .SetDelay(delay)
                               .SetLoops(engine::kForever, engine::LoopType::Yoyo)
                               .SetEase(engine::Ease::InOutSine));
    }
  }
  // These tweens loop forever, so they are killed here; otherwise the next OnEnable would add a
  // second set on the same dots.
  void OnDisable() override {
    for (const auto& tween : _dotsScale) tween.Kill();
    for (const auto& tween : _dotsColor) tween.Kill();
    _dotsScale.clear();
    _dotsColor.clear();
  }

  std::vector<engine::Ref<engine::UiImage>> dots;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::ActionEvent onShow, onHide;
  std::vector<engine::Tween> _dotsScale, _dotsColor;
  engine::Tween _fadeTween;
  engine::Ref<engine::EventSystem> _eventSystem;  // the one it switched off
  engine::Color _downScaleColor{1, 1, 1, 0.3f};
  engine::Vec3 _targetScale{1.3f, 1.3f, 1};
  engine::Vec3 _initialScale{0.4f, 0.4f, 0.4f};
  float _upScaleColor = 0.7f;  // the dots' alpha when swollen
  float _duration = 0.5f;      // seconds
  int _visibleCounter = 0;
};
ENGINE_COMPONENT(ProcessingScreen);

}  // namespace Roadvale::_UI
