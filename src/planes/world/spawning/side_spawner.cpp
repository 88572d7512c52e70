/*
 * Spawns pooled copies at the edge ahead of the plane and sends them off at a random speed. The
 * base class calls TrySpawn each frame until it succeeds, then waits for the spawn interval. The
 * plane's heading chooses the edge, while rightDirection alone chooses the way they travel.
 */
#include "planes/world/spawning/passing_spawner.h"

namespace Kivo::Planes::Environment::Spawning {

class SideSpawnedObject final : public PassingObject {};
ENGINE_COMPONENT(SideSpawnedObject);

// Sends travellers across the view, from beyond the edge that the plane flies toward.
class SideSpawner final : public PassingSpawner<SideSpawnedObject> {
 public:
  static void Describe(engine::Type<SideSpawner>& type) {
    type.Base<SpawnerBase>()
        .Field("_onBackground", &SideSpawner::_onBackground)
        .Field("_minSpawnRadius", &SideSpawner::_minSpawnRadius)
        .Field("rightDirection", &SideSpawner::rightDirection)
        .Field("_spawnZPosition", &SideSpawner::_spawnZPosition)
        .Field("_depthOffset", &SideSpawner::_depthOffset)
        .Field("_shouldLimitYSpawnPosition", &SideSpawner::_shouldLimitYSpawnPosition)
        .Field("_minYSpawnPosition", &SideSpawner::_minYSpawnPosition)
        .Field("_maxYSpawnPosition", &SideSpawner::_maxYSpawnPosition)
        .Field("_prefabs", &SideSpawner::_prefabs)
        .Field("_backgroundObjectMinSpeed", &SideSpawner::_backgroundObjectMinSpeed)
        .Field("_backgroundObjectMaxSpeed", &SideSpawner::_backgroundObjectMaxSpeed);
  }

 private:
  void FillPool() override { AdoptCopiesOf(_prefabs); }

  bool TrySpawn() override {
    if (!IsCameraInsideWindow()) return false;
    // _depthOffset shifts the depth at which the edge is sought, not the object, which is placed
    // at _spawnZPosition.
    engine::Vec3 edge = GetRandomAhead(cameraZDepth + _depthOffset);
    // Done before the test for neighbours, so that the test sees the final height. With limits of
    // 2 and 8, a height of 11 becomes 8.
    if (_shouldLimitYSpawnPosition) edge.y = engine::Clamp(edge.y, _minYSpawnPosition, _maxYSpawnPosition);
    // A radius of 0 turns this test off, since no distance is below 0.
    if (_pool.IsIntersecting(edge, _minSpawnRadius)) return false;

    const float speed = _onBackground ? engine::RandomRange(_backgroundObjectMinSpeed, _backgroundObjectMaxSpeed)
                                      : engine::RandomRange(3.f, 6.f);
    // The direction follows the copy's own axes: one turned by 180 degrees about y travels left
    // when rightDirection is set.
    _pool.Take().Spawn({edge.x, edge.y, _spawnZPosition}, {rightDirection ? 1 : -1, 0, 0}, speed);
    return true;
  }

  bool _onBackground = false;
  float _minSpawnRadius = 0;
  bool rightDirection = true;
  float _spawnZPosition = 0;
  float _depthOffset = 0;
  bool _shouldLimitYSpawnPosition = false;
  float _minYSpawnPosition = 0;
  float _maxYSpawnPosition = 0;
  std::vector<engine::Ref<SideSpawnedObject>> _prefabs;
  float _backgroundObjectMinSpeed = 0;
  float _backgroundObjectMaxSpeed = 0;
};
ENGINE_COMPONENT(SideSpawner);

}  // namespace Kivo::Planes::Environment::Spawning
