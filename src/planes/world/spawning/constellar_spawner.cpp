/*
 * Puts a motionless constellation at the edge of the view and waits for the camera to leave it
 * behind before showing another.
 */
#include "planes/world/spawning/passing_spawner.h"

namespace Kivo::Planes {

class ConstellationSpawnedObject final : public Environment::Spawning::PassingObject {};
ENGINE_COMPONENT(ConstellationSpawnedObject);

// Shows one constellation at a time, far away to either side, at its own object's depth.
class ConstellarSpawner final : public Environment::Spawning::PassingSpawner<ConstellationSpawnedObject> {
 public:
  static void Describe(engine::Type<ConstellarSpawner>& type) {
    type.Base<SpawnerBase>().Field("_prefabs", &ConstellarSpawner::_prefabs);
  }

 private:
  // Used just to find the edges of the view; the constellation itself stands at the spawner's z.
  static constexpr float kEdgeDepth = 100;

  void FillPool() override { AdoptCopiesOf(_prefabs); }

  bool TrySpawn() override {
    if (!IsCameraInsideWindow() || !_pool.IsSkyEmpty()) return false;
    const engine::Vec2 edge = engine::RandomRange(0, 2) == 0 ? GetRandomRight(kEdgeDepth) : GetRandomLeft(kEdgeDepth);
    // Spawn's default direction and speed are zero, so only the camera's travel can bring it out
    // of range and empty the sky again.
    _pool.Take().Spawn({edge, Owner().Position().z});
    return true;
  }

  std::vector<engine::Ref<ConstellationSpawnedObject>> _prefabs;
};
ENGINE_COMPONENT(ConstellarSpawner);

}  // namespace Kivo::Planes
