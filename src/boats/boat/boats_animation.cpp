/*
 * Turns the boat's velocity and height into animator bools on every frame, and switches its
 * particles with the water, the finish and the garage. OnBoatReset starts a ride with everything
 * on; OnBoatFinish stops the particles and sets a flag that keeps OnFrame from restarting them.
 */
#include "boats/boat/boats_animation.h"

#include "boats/hero/hero.h"

namespace {

constexpr float kFast = 5;  // units a second
constexpr float kMoving = 1;
constexpr float kCreeping = 0.5f;
constexpr float kPlunging = 10;
constexpr float kAirHeight = 0;
constexpr float kBottomHeight = -3;

}  // namespace

void BoatsAnimation::Describe(engine::Type<BoatsAnimation>& type) {
  type.Field("boatsAnimator", &BoatsAnimation::boatsAnimator, engine::Required)
      .Field("parametrFastMoving", &BoatsAnimation::parametrFastMoving)
      .Field("parametrReverse", &BoatsAnimation::parametrReverse)
      .Field("parametrBottom", &BoatsAnimation::parametrBottom)
      .Field("parametrAir", &BoatsAnimation::parametrAir)
      .Field("parametrMoving", &BoatsAnimation::parametrMoving)
      .Field("parametrAirFast", &BoatsAnimation::parametrAirFast)
      .Field("parametrLowMoving", &BoatsAnimation::parametrLowMoving)
      .Field("particle", &BoatsAnimation::particle)
      .Field("_disableEmissionOnFinish", &BoatsAnimation::_disableEmissionOnFinish)
      .Field("canOffParticleUnderWater", &BoatsAnimation::canOffParticleUnderWater)
      .Field("velocityForHeroFrightening", &BoatsAnimation::velocityForHeroFrightening)
      .Action("SetParticleEmissionOn", &BoatsAnimation::SetParticleEmissionOn)
      .Action("SetParticleEmissionOff", &BoatsAnimation::SetParticleEmissionOff);
}
ENGINE_COMPONENT(BoatsAnimation);

void BoatsAnimation::OnStart() {
  _boatDrag = Get<Game::Games::Boats::BoatDrag>();
  // OnFrame reads the body without a check, so a boat that has none does not run it from here.
  if (!_boatDrag->rigid) SetEnabled(false);
}

void BoatsAnimation::OnBoatReset() {
  if (const auto hero = Game::Games::Boats::Hero::instance) {
    hero->velocityForFrighteningAnimation = velocityForHeroFrightening;
  }
  _finished = false;
  SetEnabled(true);
  OnEnableComponents(true);
}

void BoatsAnimation::OnBoatFinish() {
  // Without this flag, a boat with canOffParticleUnderWater would get its particles back on the
  // next frame above water.
  _finished = true;
  SetParticleEmissionOff();
}

void BoatsAnimation::OnFrame() {
  if (canOffParticleUnderWater && !_finished) SetParticleEmissionState(!_boatDrag->isUnderWater);

  const engine::Vec2 velocity = _boatDrag->rigid->Velocity();
  const float height = Owner().Position().y;
  const bool level = std::abs(velocity.y) < kPlunging;
  // The bools are not exclusive: at 6 forward and 2 upward, air-fast, fast and moving all hold,
  // while a plunge at 10 or more clears air-fast and reverse.
  Set(parametrAirFast, velocity.x > kFast && level);
  Set(parametrFastMoving, velocity.x > kFast);
  Set(parametrMoving, std::abs(velocity.x) > kMoving);
  // Forward only: at 0.8 this holds without "moving", at 3 both hold, and at exactly 5 neither
  // this nor "fast" does.
  Set(parametrLowMoving, velocity.x > kCreeping && velocity.x < kFast);
  Set(parametrAir, height > kAirHeight);
  Set(parametrBottom, height < kBottomHeight && !isInBubble);
  Set(parametrReverse, velocity.x < -kFast && level);
}

void BoatsAnimation::Set(const std::string& parameter, bool value) {
  if (!parameter.empty()) boatsAnimator->SetBool(parameter, value);
}

// OnFrame sets these again while the component is enabled, so the clearing lasts only while it is
// off.
void BoatsAnimation::ResetState() {
  for (const std::string* parameter :
       {&parametrReverse, &parametrFastMoving, &parametrAirFast, &parametrLowMoving, &parametrAir, &parametrBottom}) {
    Set(*parameter, false);
  }
}

void BoatsAnimation::SetParticleEmissionState(bool on) {
  for (const auto& system : particle) {
    // Stopping emission lets the particles already in the air live out their time, whereas pausing
    // freezes them where they are.
    if (_disableEmissionOnFinish) {
      system->SetEmission(on);
    } else if (on) {
      system->Play();
    } else {
      system->Pause();
    }
  }
}

void BoatsAnimation::OnEnableComponents(bool enabled) {
  boatsAnimator->SetEnabled(enabled);
  for (const auto& system : particle) system->Owner().SetActive(enabled);
  // The particle objects are activated first, so that Play reaches active systems. Disabling needs
  // no such call, as their objects are already inactive.
  if (enabled) SetParticleEmissionOn();
}
