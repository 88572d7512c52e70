#pragma once

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_part.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

// Tells the boat's own animator how it moves, and runs its smoke.
class BoatsAnimation final : public engine::Component, public Game::Games::Boats::IBoatPart {
 public:
  static void Describe(engine::Type<BoatsAnimation>& type);

  void OnEnableComponents(bool enabled);
  void SetParticleEmissionState(bool on);
  void SetParticleEmissionOn() { SetParticleEmissionState(true); }
  void SetParticleEmissionOff() { SetParticleEmissionState(false); }
  void ResetState();  // all but "moving", for the glide to the pier

  engine::Ref<engine::Animator> boatsAnimator;
  float velocityForHeroFrightening = 20;
  bool isInBubble = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnBoatReset() override;
  void OnBoatFinish() override;

  void Set(const std::string& parameter, bool value);

  // The animator's bools; one without a name is left out.
  std::string parametrFastMoving;
  std::string parametrReverse;
  std::string parametrBottom;
  std::string parametrAir;
  std::string parametrMoving;
  std::string parametrAirFast;
  std::string parametrLowMoving;

  std::vector<engine::Ref<engine::ParticleSystem>> particle;
  bool _disableEmissionOnFinish = false;  // otherwise switching off pauses the particles
  bool canOffParticleUnderWater = false;

  engine::Ref<Game::Games::Boats::BoatDrag> _boatDrag;
  bool _finished = false;
};
