/*
 * Ties its object's Sound to the signal that a screen was shown, listening only between OnEnable
 * and OnDisable, so a disabled object stays silent, as does one on which OnCreate found no Sound.
 */
#include "framework/screens/screen_signals.h"
#include "services/sound/sound.h"

// Plays its object's Sound whenever a screen is shown.
class PopupSound final : public engine::Component {
 private:
  static engine::Event<>& ScreenShowed() {
    return OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ScreenShowedSignal>();
  }

  void OnCreate() override { _sound = Get<Kivo::Common::Sound>(); }
  void OnEnable() override { ScreenShowed().AddListener(this, &PopupSound::Play); }
  void OnDisable() override { ScreenShowed().RemoveListener(this, &PopupSound::Play); }

  void Play() {
    if (_sound) _sound->PlaySound();
  }

  engine::Ref<Kivo::Common::Sound> _sound;
};
ENGINE_COMPONENT(PopupSound);
