#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/engine.h"

namespace Kivo::Planes::Environment::Spawning {

// A spawner's objects: those that wait their turn, in the order they left, and those in the sky.
template <class T>
class SpawnPool {
 public:
  bool HasReady() const { return !_readyToSpawn.empty(); }
  T& Next() const { return *_readyToSpawn.front(); }

  // The next one counts as being in the sky from now on; the caller places and activates it.
  T& Take() {
    T& taken = Next();
    _readyToSpawn.pop_front();
    _spawnedObjects.emplace_back(taken);
    return taken;
  }

  // Deactivates it and puts it last in line.
  void Recycle(T& object) {
    object.Owner().SetActive(false);
    std::erase(_spawnedObjects, engine::Ref<T>(object));
    _readyToSpawn.emplace_back(object);
  }

  // Whether `test(position)` holds for any object in the sky.
  template <class Test>
  bool AnyInSky(Test test) const {
    return std::ranges::any_of(_spawnedObjects,
                               [&](const engine::Ref<T>& each) { return each && test(each->Owner().Position()); });
  }
  bool IsIntersecting(engine::Vec3 position, float radius) const {
    return AnyInSky([&](engine::Vec3 other) { return engine::Distance(other, position) < radius; });
  }
  bool IsSkyEmpty() const { return _spawnedObjects.empty(); }

 private:
  std::deque<engine::Ref<T>> _readyToSpawn;
  std::vector<engine::Ref<T>> _spawnedObjects;
};

}  // namespace Kivo::Planes::Environment::Spawning
