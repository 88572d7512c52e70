/*
 * Plays a clip picked by _random on one audio source whenever RandomSound is called, and lets two
 * further actions switch that source on and off. Describe makes all three callable by name, while
 * the picker gets its range from the clip list once, in OnStart.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "services/u_random.h"

// Gives an animation a different sound each time round.
class HamsterKetchupController final : public engine::Component {
 public:
  static void Describe(engine::Type<HamsterKetchupController>& type) {
    type.Field("_audioSource", &HamsterKetchupController::_audioSource, engine::Required)
        .Field("_audioClips", &HamsterKetchupController::_audioClips)
        .Action("RandomSound", &HamsterKetchupController::RandomSound)
        .Action("EnableAudioSourceFromAnimation", &HamsterKetchupController::EnableAudioSourceFromAnimation)
        .Action("DisableAudioSourceFromAnimation", &HamsterKetchupController::DisableAudioSourceFromAnimation);
  }

  void RandomSound() {
    if (_audioClips.empty()) return;
    _audioSource->Stop();
    _audioSource->SetClip(_audioClips[_random.Next()]);
    _audioSource->Play();
  }

  void EnableAudioSourceFromAnimation() { _audioSource->SetEnabled(true); }
  void DisableAudioSourceFromAnimation() { _audioSource->SetEnabled(false); }

 private:
  // The last index is the count less one, so four clips give 0 to 3. The range is not worked out
  // again, so a list that changed size later would no longer match it.
  void OnStart() override { _random = URandom(0, static_cast<int>(_audioClips.size()) - 1); }

  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<engine::Asset<engine::AudioClip>> _audioClips;
  URandom _random;
};
ENGINE_COMPONENT(HamsterKetchupController);
