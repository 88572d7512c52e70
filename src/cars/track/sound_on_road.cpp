#include "cars/car/get_on_road.h"
#include "cars/track/track_car.h"
#include "engine/audio/audio_source.h"

namespace Roadvale {

// The hum of a wheel on the city's road: it swells over a second while the wheel rolls on it at speed.
class SoundOnRoad final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundOnRoad>& type) {
    type.Field("_clip", &SoundOnRoad::_clip).Field("_volume", &SoundOnRoad::_volume, engine::ReadOnly);
  }

 private:
  static constexpr float kHumming = 10;  // units a second

  // The car is kept from its garage on, and starts there: so the scene is asked every frame, and the hum begins on
  // the city's road.
  void OnLateFrame() override {
    const bool isScene = engine::ActiveScene().Name() == "City";
    if (isScene && !_source) {
      _source = &Owner().Add<engine::AudioSource>([&](engine::AudioSource& source) {
        source.SetClip(_clip);
        source.SetLoop(true);
        source.SetVolume(0);
      });
      _source->Play();
    }
    if (!_source) return;
    const engine::Ref<GetOnRoad> road = Get<GetOnRoad>();
    const bool humming = isScene && road && road->onRoad && std::abs(TrackCar::Velocity().x) >= kHumming;
    _volume = std::clamp(_volume + (humming ? 1 : -1) * engine::DeltaTime(), 0.f, 1.f);
    _source->SetVolume(_volume);
  }

  engine::Asset<engine::AudioClip> _clip;
  engine::Ref<engine::AudioSource> _source;
  float _volume = 0;
};
ENGINE_COMPONENT(SoundOnRoad);

}  // namespace Roadvale
