/*
 * Prepares what every spawner shares and works out points off the screen. On start it takes the
 * selected plane, runs Init and only then starts the subclass's loop, so the loop can rely on what
 * Init measured. The camera width from Init is also how far BeyondEdge pushes a point outwards.
 */
#include "planes/world/spawning/spawner_base.h"

#include "engine/render/camera/camera.h"
#include "planes/plane_data.h"

namespace Kivo::Planes::Environment::Spawning {

using engine::Vec3;

void SpawnerBase::Describe(engine::Type<SpawnerBase>& type) {
  type.Field("_camera", &SpawnerBase::_camera, engine::Required)
      .Field("_spawnContainer", &SpawnerBase::_spawnContainer)
      .Field("_awayDistance", &SpawnerBase::_awayDistance, engine::Required)
      .Field("spawnInterval", &SpawnerBase::spawnInterval)
      .Field("cameraYMin", &SpawnerBase::cameraYMin)
      .Field("cameraYMax", &SpawnerBase::cameraYMax)
      .Field("cameraZDepth", &SpawnerBase::cameraZDepth);
}

void SpawnerBase::OnStart() {
  _plane = SelectedPlane();
  Init();
  Start(SpawningLoop());
}

void SpawnerBase::Init() {
  isSpawningAllowed = false;
  isPausedForStation = false;
  const engine::Camera& camera = *_camera->Get<engine::Camera>();
  // Full height times aspect: a half height of 10 at an aspect of 1.5 gives 30.
  _cameraWidth = 2 * camera.HalfHeightAt(cameraZDepth) * camera.Aspect();
}

Vec3 SpawnerBase::BeyondEdge(float side, float depth) const {
  // Maps side -1 to viewport x 0, the left edge, and side 1 to x 1, the right edge.
  const Vec3 onEdge = _camera->Get<engine::Camera>()->ViewportToWorld({(side + 1) / 2, engine::RandomValue(), depth});
  return onEdge + Vec3(side * _cameraWidth, 0, 0);
}

Vec3 SpawnerBase::GetRandomAhead(float depth) const {
  // With no plane, or one heading straight up or down, this falls back to the right.
  return _plane && _plane->Direction().x < 0 ? GetRandomLeft(depth) : GetRandomRight(depth);
}

bool SpawnerBase::IsCameraInWindow() const {
  const float y = _camera->Position().y;
  return y >= cameraYMin && y <= cameraYMax;
}

bool SpawnerBase::IsCameraInsideWindow() const {
  const float y = _camera->Position().y;
  return y > cameraYMin && y < cameraYMax;
}

engine::Object& SpawnerBase::MakePooled(const engine::Object& original) const {
  engine::Object& copy = *engine::Instantiate(original, {.parent = _spawnContainer});
  copy.SetActive(false);
  return copy;
}

}  // namespace Kivo::Planes::Environment::Spawning
