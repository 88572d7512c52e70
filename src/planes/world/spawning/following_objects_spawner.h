#pragma once

#include <vector>

#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes::Birds {
class BirdFlock;
}

namespace Kivo::Planes::Vehicles {

// Lets one flock of birds at a time wait ahead of the plane.
class FollowingObjectsSpawner final : public Environment::Spawning::SpawnerBase {
 public:
  static void Describe(engine::Type<FollowingObjectsSpawner>& type);

  bool IsSpawningAllowed() const;

  static inline engine::Ref<FollowingObjectsSpawner> instance;
  bool isSpawnInterrupted = false;  // while the plane has other company

 private:
  void OnCreate() override { instance = this; }
  void Init() override;
  engine::Routine SpawningLoop() override;

  engine::Vec3 GetRandomPosition() const;
  void OnAway(Birds::BirdFlock& flock);

  std::vector<engine::Ref<Birds::BirdFlock>> _prefabs;
  std::vector<engine::Ref<Birds::BirdFlock>> _objectsToSpawn;
};

}  // namespace Kivo::Planes::Vehicles
