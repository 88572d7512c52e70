// A big cake on the road that the car drives through: cream splashes over the car, and over the driver's face.
#include "cars/car/car_wheel.h"
#include "cars/driver/hero_animation.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/sound/sounds_player.h"

namespace Roadvale {
namespace {

void PlayOneShot(const Kivo::Common::Audio::Clip& clip, float volume) {
  if (!clip) return;
  if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(clip, volume);
}

}  // namespace

class CakeSplash final : public engine::Component {
 public:
  static void Describe(engine::Type<CakeSplash>& type) {
    type.Field("splashRight", &CakeSplash::splashRight)
        .Field("splashLeft", &CakeSplash::splashLeft)
        .Field("cakeSound", &CakeSplash::cakeSound)
        .Field("splashVolume", &CakeSplash::splashVolume)
        .Field("canPlayAnimation", &CakeSplash::canPlayAnimation)
        .Field("cake", &CakeSplash::cake)
        .Field("_isAnimationEnded", &CakeSplash::_isAnimationEnded, engine::ReadOnly);
  }

  engine::Ref<engine::ParticleSystem> splashRight, splashLeft;  // for a car going right, and left
  Kivo::Common::Audio::Clip cakeSound;
  float splashVolume = 0.8f;
  bool canPlayAnimation = true;   // the cake has a squash of its own
  std::string cake = "Tort";      // its animator's state
  bool _isAnimationEnded = true;  // the driver's last face full of cream is over

 private:
  static constexpr float kCreamOnFace = 3;   // seconds
  static constexpr float kStill = 0.01f;     // units a second
  static constexpr float kAgainFrom = 0.2f;  // of the driver's cake state, for a second splash before the first is over

  void OnCreate() override {
    _animator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (canPlayAnimation && _animator) _animator->SetEnabled(false);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().HasTag("Hero")) return SplashDriver();
    if (other.Owner().HasTag("Car")) SplashCar(other);
  }

  void SplashDriver() {
    const bool wasOver = _isAnimationEnded;
    _delay.Kill();
    _isAnimationEnded = false;
    _delay = engine::tween::After(this, kCreamOnFace, [this] { _isAnimationEnded = true; }).IgnoreTimeScale();
    if (const auto driver = HeroAnimation::instance) driver->PlayCakeAnim(wasOver ? 0 : kAgainFrom);
  }

  void SplashCar(const engine::Collider& other) {
    const auto body = other.AttachedBody();
    const float vx = body ? body->Velocity().x : 0;
    if (vx < -kStill && splashLeft) splashLeft->Play();
    if (vx > kStill && splashRight) splashRight->Play();
    if (canPlayAnimation && _animator) {
      _animator->SetEnabled(true);
      _animator->PlayFrom(cake, 0);
    }
    PlayOneShot(cakeSound, splashVolume);
  }

  void OnDisable() override {
    _delay.Kill();
    _isAnimationEnded = true;
    if (canPlayAnimation && _animator) _animator->SetEnabled(false);
  }

  engine::Ref<engine::Animator> _animator;
  engine::Tween _delay;
};
ENGINE_COMPONENT(CakeSplash);

// For an animation event: a splash of cream in the driver's face.
class PlayCakeAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayCakeAnimation>& type) {
    type.Field("cakeSound", &PlayCakeAnimation::cakeSound)
        .Field("splashVol", &PlayCakeAnimation::splashVol)
        .Action("PlayCakeAnimationHero", &PlayCakeAnimation::PlayCakeAnimationHero);
  }

  void PlayCakeAnimationHero() {
    PlayOneShot(cakeSound, splashVol);
    const auto driver = HeroAnimation::instance;
    if (driver && driver->heroAnimator) driver->heroAnimator->Play("Cake");
  }

  Kivo::Common::Audio::Clip cakeSound;
  float splashVol = 0.8f;
};
ENGINE_COMPONENT(PlayCakeAnimation);

}  // namespace Roadvale
