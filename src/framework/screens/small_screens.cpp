/*
 * Screens that need little or no code beyond BaseScreen. The processing screen runs its own
 * endless animation from enable to disable, the exit screen passes its opening and its answer
 * between content and the engine, and the rest only give their templates a type.
 */
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "framework/screens/base_screen.h"

namespace OrvelCore::UI {

// Pulsing dots, which the controller puts up outside its stack.
class ProcessingScreen final : public BaseScreen {
 public:
  static void Describe(engine::Type<ProcessingScreen>& type) {
    type.Base<BaseScreen>()
        .Field("_dots", &ProcessingScreen::_dots)
        .Field("_downScaleColor", &ProcessingScreen::_downScaleColor)
        .Field("_targetScale", &ProcessingScreen::_targetScale)
        .Field("_initialScaleFactor", &ProcessingScreen::_initialScaleFactor)
        .Field("_upScaleColorAlpha", &ProcessingScreen::_upScaleColorAlpha)
        .Field("_duration", &ProcessingScreen::_duration);
  }

 private:
  static constexpr float kLagBetweenDots = 1.f / 3;  // seconds

  // Each dot swings from scale 0.4 to 1.3 and from alpha 0.3 to 0.7 and back, by the default
  // values. With 0.5 s each way a cycle lasts 1 s, so three dots, starting at 0, 1/3 and 2/3 s,
  // are spread evenly over it. Scale and colour are reset first, since killed tweens may have left
  // them midway.
  void OnEnable() override {
    for (float delay = 0; const engine::Ref<engine::UiImage>& dot : _dots) {
      dot->Owner().SetLocalScale(_initialScaleFactor);
      dot->color = _downScaleColor;
      for (const engine::Tween& pulse : {engine::tween::Scale(dot->Owner(), _targetScale, _duration),
                                         engine::tween::Fade(*dot, _upScaleColorAlpha, _duration)}) {
        _pulses.push_back(
            pulse.SetDelay(delay).SetLoops(engine::kForever, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine));
      }
      delay += kLagBetweenDots;
    }
  }

  void OnDisable() override {
    // The pulses loop forever, so they have to be killed here. Emptying the list keeps the next
    // enable from adding to dead handles.
    for (const engine::Tween& pulse : std::exchange(_pulses, {})) pulse.Kill();
  }

  void OnShow() override { Owner().SetActive(true); }

  std::vector<engine::Ref<engine::UiImage>> _dots;
  engine::Color _downScaleColor{1, 1, 1, 0.3f};
  engine::Vec3 _targetScale{1.3f, 1.3f, 1};
  engine::Vec3 _initialScaleFactor{0.4f, 0.4f, 1};
  float _upScaleColorAlpha = 0.7f;
  float _duration = 0.5f;  // seconds to grow, and again to shrink
  std::vector<engine::Tween> _pulses;
};
ENGINE_COMPONENT(ProcessingScreen);

// The question that the back key opens on the main menu.
class ExitScreen final : public BaseScreen {
 public:
  static void Describe(engine::Type<ExitScreen>& type) {
    type.Base<BaseScreen>().Field("_showEvent", &ExitScreen::_showEvent).Action("QuitApp", &ExitScreen::QuitApp);
  }

  void QuitApp() const { engine::RequestQuit(); }

 private:
  // Lets content react to each opening; QuitApp is the action that content binds for leaving.
  void OnShow() override { _showEvent.Dispatch(); }

  engine::ActionEvent _showEvent;
};
ENGINE_COMPONENT(ExitScreen);

// Adds nothing to BaseScreen. The controller shows it in place of a screen that needs a connection
// when the check fails.
class ConnectionAlertScreen final : public BaseScreen {};
ENGINE_COMPONENT(ConnectionAlertScreen);

}  // namespace OrvelCore::UI

namespace OrvelCore::Common::MainMenu {

class SoonIslandScreen final : public UI::BaseScreen {};
ENGINE_COMPONENT(SoonIslandScreen);

}  // namespace OrvelCore::Common::MainMenu
