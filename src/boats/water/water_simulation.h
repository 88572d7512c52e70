#pragma once

#include <optional>

#include "vehicles/water/water_body.h"

// The sea. Waves come from the swell and on request, and whatever falls in splashes by its speed.
class WaterSimulation final : public Kivo::Water::WaterBody {
 public:
  static void Describe(engine::Type<WaterSimulation>& type);

  // The surface's height at a world x; nothing beyond the sea's ends. The object's rotation and scale are ignored.
  std::optional<float> GetWaterPeak(float worldX) const;

  void GenerateWave(engine::Vec3 position, float width, float strength);
  void InstantiateParticleSystemOnTap(float y, engine::Vec3 position, float speed);
  // Stills the waves at once and keeps them low, until it is switched off.
  void Dumping(bool on);

  // Raised with a clip and a volume, for somebody else to play.
  engine::Event<const engine::Asset<engine::AudioClip>&, float> OnPlaySplashSound;
  static inline bool canPlaySound = true;

 private:
  void OnCreate() override;
  void OnObjectEntered(Kivo::Water::FloatingObject& object) override;
  void InstantiateParticleSystem(engine::Vec3 position) override { SortSplash(SplashWithSpeed(position, 1)); }
  bool PlaySoundEffect(engine::Vec3 position) override;

  engine::Object& SplashWithSpeed(engine::Vec3 position, float speed);

  float minSoundVolume = 0;
  float particleSpeedMultiplier = 1;  // from an object's vertical speed to its splash's
  float _dc = 0;                      // the damping at creation
};
