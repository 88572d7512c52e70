/*
 * Keeps copies of the flock templates and activates a random one ahead of the plane when no other
 * is active. There is no pool: a flock's own active flag tells whether it is in use, so OnAway
 * frees it simply by deactivating it.
 */
#include "planes/world/spawning/following_objects_spawner.h"

#include "planes/vehicle/plane_behaviour.h"
#include "planes/world/birds/bird_flock.h"

namespace Kivo::Planes::Vehicles {

using Birds::BirdFlock;

void FollowingObjectsSpawner::Describe(engine::Type<FollowingObjectsSpawner>& type) {
  type.Base<SpawnerBase>().Field("_prefabs", &FollowingObjectsSpawner::_prefabs);
}
ENGINE_COMPONENT(FollowingObjectsSpawner);

// True for an empty list as well, which is why the loop tests for that separately before it picks
// an item.
bool FollowingObjectsSpawner::IsSpawningAllowed() const {
  return IsCameraInWindow() &&
         std::ranges::none_of(_objectsToSpawn, [](const auto& flock) { return flock->Owner().IsActiveSelf(); });
}

void FollowingObjectsSpawner::Init() {
  SpawnerBase::Init();
  for (const auto& flock : _prefabs) _objectsToSpawn.push_back(MakePooled(flock->Owner()).Get<BirdFlock>());
  isSpawningAllowed = true;
}

engine::Routine FollowingObjectsSpawner::SpawningLoop() {
  for (;; co_await engine::NextFrame()) {
    if (isPausedForStation || _objectsToSpawn.empty() || isSpawnInterrupted || !IsSpawningAllowed()) continue;
    BirdFlock& flock = *engine::RandomItem(_objectsToSpawn);
    // The flock is moved before it is activated, so it doesn't show up where its last visit ended.
    flock.Owner().SetPosition(GetRandomPosition());
    flock.Owner().SetActive(true);
    flock.Init(*_camera, _awayDistance, {this, &FollowingObjectsSpawner::OnAway});
    // The wait runs from the flock's appearance, not its departure. If it stays longer than the
    // interval, the loop then checks each frame until it has gone.
    co_await engine::Seconds(spawnInterval);
  }
}

engine::Vec3 FollowingObjectsSpawner::GetRandomPosition() const {
  const bool facesLeft = _plane && _plane->Orientation() == PlaneOrientation::Left;
  return facesLeft ? GetRandomLeft(cameraZDepth) : GetRandomRight(cameraZDepth);
}

void FollowingObjectsSpawner::OnAway(BirdFlock& flock) { flock.Owner().SetActive(false); }

}  // namespace Kivo::Planes::Vehicles
