/*
 * Watches what stays in the puddle's trigger, and for a wheel of a fast enough car moves the one
 * particle system to it and restarts it. The speed comes from the body on the wheel's parent. The
 * time of the last splash is kept per puddle, so the wheels of a car share one delay there.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Roadvale {

// A puddle that throws up a coloured splash, with a sound, under a wheel that rolls through it fast.
class WaterParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterParticles>& type) {
    type.Field("delay", &WaterParticles::delay)
        .Field("offset", &WaterParticles::offset)
        .Field("splash", &WaterParticles::splash, engine::Required)
        .Field("soundFX", &WaterParticles::soundFX)
        .Field("color", &WaterParticles::color);
  }

 private:
  static constexpr float kSplashingSpeed = 6;  // units a second, either way

  void OnTriggerStay(engine::Collider& other) override {
    const engine::Object& wheel = other.Owner();
    // A wheel is known by its name, and one without a parent has no car to take the speed from.
    if (wheel.Name().find("Wheel") == std::string::npos || !wheel.Parent()) return;
    const engine::Ref<engine::Body> car = wheel.Parent()->Get<engine::Body>();
    // A car at -7 splashes just as one at 7 does; at 5.9 it does not.
    if (!car || std::abs(car->Velocity().x) < kSplashingSpeed || engine::Time() - lastSplash < delay) return;
    splash->SetStartColor(color);
    splash->Owner().SetPosition(wheel.Position() + offset);
    splash->Restart();
    if (soundFX) {
      soundFX->SetPitch(engine::RandomRange(0.6f, 1.8f));
      soundFX->Play();
    }
    lastSplash = engine::Time();
  }

  float delay = 0.3f;  // seconds between two splashes
  engine::Vec3 offset{0};
  float lastSplash = 0;
  engine::Ref<engine::ParticleSystem> splash;
  engine::Ref<engine::AudioSource> soundFX;
  engine::Color color{0.3764706f, 0.7137255f, 1, 1};
};
ENGINE_COMPONENT(WaterParticles);

}  // namespace Roadvale
