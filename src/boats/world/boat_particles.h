#pragma once

#include <vector>

#include "boats/boat/boat_part.h"
#include "boats/water/water_simulation.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"

// Drops that fall from the hull while the boat is in the air, each living just long enough to reach the sea.
class BoatDropsParticles final : public engine::Component, public Game::Games::Boats::IBoatPart {
 public:
  static void Describe(engine::Type<BoatDropsParticles>& type);

  void InitializeParticles();
  void DisablePooling();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnBoatReset() override { InitializeParticles(); }

  std::vector<engine::Ref<engine::ParticleSystem>> _airParticles;
  std::vector<float> _lifetimes;  // as made, before the height scales them
  float _waterPeakOffset = 0.2f;
  engine::Ref<WaterSimulation> _water;
  bool _isOnAir = false, _canPool = false, _isPlayed = false;
};

// The spray at the boat's side while it cuts through the water.
class BoatWaterParticles final : public engine::Component, public Game::Games::Boats::IBoatPart {
 public:
  static void Describe(engine::Type<BoatWaterParticles>& type);

  void InitializeParticles();
  void DisablePooling();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnBoatReset() override { InitializeParticles(); }

  engine::Ref<engine::ParticleSystem> _waterParticles;
  float _rightSidePositionX = 2;
  float _leftSidePositionX = -2;
  engine::Ref<WaterSimulation> _water;
  bool _isUnderWater = false, _canPool = false;
};

// A motor ship's churn: foam on the surface, bubbles once its screw is under.
class MotorShipParticles final : public engine::Component, public Game::Games::Boats::IBoatPart {
 public:
  static void Describe(engine::Type<MotorShipParticles>& type);

  void Initialize();
  void DisableSpread() { _canSpread = false; }
  void SwapParticles(bool value);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnBoatReset() override { Initialize(); }

  engine::Ref<engine::ParticleSystem> _surfaceParticles, _underwaterParticles;
  engine::Ref<engine::Object> _particleChangePosition;
  engine::Ref<WaterSimulation> _water;
  bool _isUnderWater = false, _canSpread = false;
};

namespace Game::Games::Boats {

// A big bubble from a crater on the sea floor. It catches the boat, carries it up into the air and bursts.
class Bubble final : public engine::Component {
 public:
  static void Describe(engine::Type<Bubble>& type);

  void BubbleRise();
  void SetColliderEnabled(bool value);
  void ResetBubble();
  void ResetBoat();
  void BlowUp();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static constexpr float _bubbleScale = 2.1f;

  float _scaleFactor = 2.5f;
  float _time = 3;  // seconds from the catch to the burst
  engine::Ref<engine::Object> _bubble;
  engine::Ref<engine::ParticleSystem> _particleExplosion;
  float _smooth = 0.25f;
  engine::Asset<engine::AudioClip> bubbleEnter, bubbleExit;
  engine::Ref<engine::Object> _followPosition;
  engine::Ref<engine::Collider> _collider2D;
  engine::Vec3 _initPosition{0}, _bubblePoint{0};
  bool _canGoUp = false, _isBlowUp = false, _needRise = true, _boatIn = false;
  engine::Tween captureSequence;
};

// The crater's mouth: the boat that passes over it wakes the bubble.
class CraterBubble final : public engine::Component {
 public:
  static void Describe(engine::Type<CraterBubble>& type);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<Bubble> _bubble;
};

}  // namespace Game::Games::Boats

namespace Kivo::Boats::Underwater {

// Sprites deep down that glow brighter and dimmer, over and over.
class Luminance final : public engine::Component {
 public:
  static void Describe(engine::Type<Luminance>& type);

  void ActivateLuminance();
  void KillTweens();

 private:
  void OnCreate() override;
  void OnEnable() override { ActivateLuminance(); }
  void OnDisable() override { KillTweens(); }

  float _hsvValue = 1;  // the brightness they pulse to
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
  float _luminanceDuration = 0.7f;  // seconds
  std::vector<engine::Tween> _colorTween;
  std::vector<float> _initHSVValue;
};

}  // namespace Kivo::Boats::Underwater

// Muffles the sound while the hero is under water.
class LowPassFilterController final : public engine::Component {
 public:
  static void Describe(engine::Type<LowPassFilterController>& type);

  void EnableLowPassEffect();
  void DisableLowPassEffect();
  bool ShouldApplyLowPassEffect() const;

 private:
  void OnStart() override { _lowPassFilter = Get<engine::AudioLowPassFilter>(); }
  void OnFrame() override;
  void TweenTo(float hz);

  engine::Ref<engine::AudioLowPassFilter> _lowPassFilter;
  float transitionDuration = 1;   // seconds
  float normalFrequency = 22000;  // Hz
  float underWaterFrequency = 2200;
  float _waterLevel = -2;
  engine::Tween _effectTween;
  bool _isEffectApplied = false;
};
