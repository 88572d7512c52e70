#pragma once

#include "planes/world/spawning/passing_object.h"
#include "planes/world/spawning/spawn_pool.h"
#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes::Environment::Spawning {

// A spawner of scenery, whose objects are a kind of PassingObject. It tries every frame, and rests after a success.
template <class T>
class PassingSpawner : public SpawnerBase {
 protected:
  void Adopt(T& object) {
    object.Init(*_camera, _awayDistance);
    object.OnAway = {this, [this, &object] { _pool.Recycle(object); }};
    _pool.Recycle(object);
  }
  void AdoptCopiesOf(const std::vector<engine::Ref<T>>& templates) {
    for (const engine::Ref<T>& original : templates) Adopt(*MakePooled(original->Owner()).template Get<T>());
  }

  SpawnPool<T> _pool;

 private:
  virtual void FillPool() = 0;
  virtual bool TrySpawn() = 0;  // called only while the pool has an object ready

  void Init() final {
    SpawnerBase::Init();
    FillPool();
    isSpawningAllowed = true;
  }

  engine::Routine SpawningLoop() final {
    for (;; co_await engine::NextFrame()) {
      if (!isPausedForStation && _pool.HasReady() && TrySpawn()) co_await engine::Seconds(spawnInterval);
    }
  }
};

}  // namespace Kivo::Planes::Environment::Spawning
