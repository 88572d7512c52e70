#include <limits>

#include "engine/render/camera/camera.h"
#include "planes/vehicle/plane_behaviour.h"
#include "planes/world/own_island.h"
#include "planes/world/spawning/spawn_pool.h"
#include "planes/world/spawning/spawned_object.h"
#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes::Environment::Spawning {

using engine::Vec3;
using Vehicles::PlaneMode;

// Puts things to play with into the plane's way, one after another, while it is being steered. Several may share a
// sky, each with its own heights: they keep their distance from each other's things.
class Spawner final : public SpawnerBase {
 public:
  static void Describe(engine::Type<Spawner>& type) {
    type.Base<SpawnerBase>()
        .Field("_minSpawnRadius", &Spawner::_minSpawnRadius)
        .Field("_minSpawnY", &Spawner::_minSpawnY)
        .Field("_playerTag", &Spawner::_playerTag)
        .Field("_accelerationValue", &Spawner::_accelerationValue)
        .Field("_accelerattionTime", &Spawner::_accelerattionTime)
        .Field("_prefabs", &Spawner::_prefabs);
  }

 private:
  static constexpr float kLead = 10;  // along x, on top of a camera's width along the heading
  static constexpr float kThingRadius = 3;
  // Things come a wide view's width of flight apart, whatever the screen's shape: a wider screen shows more of the same
  // sky at once rather than fewer things in a flight, and every child meets the same things on an island's way.
  static constexpr float kStrideAspect = 16.f / 9;

  void Init() override {
    SpawnerBase::Init();
    _stride = 2 * _camera->Get<engine::Camera>()->HalfHeightAt(cameraZDepth) * kStrideAspect;
    _spawners = engine::FindAll<Spawner>();
    DropOtherIslands(_prefabs);
    engine::Random::Shared().Shuffle(_prefabs);
    for (const SpawnItem& item : _prefabs) {
      SpawnedObject& object = MakePooled(*item.item).Add<SpawnedObject>();
      object.Init(*_camera, item, _awayDistance, _playerTag);
      object.OnCollide.AddListener(this, &Spawner::OnCollide);
      object.OnAway.AddListener(this, &Spawner::Recycle);
      Recycle(object);
    }
  }

  engine::Routine SpawningLoop() override {
    for (;; co_await engine::NextFrame()) {
      if (isPausedForStation || !isSpawningAllowed || !CanSpawn() || !_pool.HasReady()) continue;
      const SpawnItem& item = _pool.Next().SpawnItem();
      const Vec3 position = GetRandomPosition() + Lead(item);
      if (IsIntersecting(position) || IsInView(position)) continue;

      SpawnedObjectBase& object = _pool.Take();
      object.Reset();
      const bool isBooster = item.type == SpawnItemType::ACCELERATION;
      object.Spawn(position, isBooster ? _plane->Owner().Rotation() : engine::FromAngle(0), _plane->Direction());
      co_await engine::Seconds(spawnInterval);
      lastCameraSpawnPosition = _camera->Position();
    }
  }

  bool CanSpawn() const {
    return IsCameraInWindow() && engine::Distance(lastCameraSpawnPosition, _camera->Position()) >= _stride && _plane &&
           _plane->Mode() != PlaneMode::Autopilot;
  }

  Vec3 GetRandomPosition() const {
    Vec3 position = _plane->Owner().Position() + _plane->Direction() * _cameraWidth;
    position.y = engine::Clamp(position.y, _minSpawnY, cameraYMax);
    return position;
  }

  Vec3 Lead(const SpawnItem& item) const {
    return {engine::Sign(_plane->Direction().x) * (kLead + (item.isLongObject ? item.pastOffset : 0)), 0, 0};
  }

  bool IsIntersecting(Vec3 position) const {
    return std::ranges::any_of(_spawners, [&](const engine::Ref<Spawner>& each) {
      return each && each->_pool.IsIntersecting(position, _minSpawnRadius);
    });
  }

  // A steep flight at the edge of its heights has the position clamped into the picture, where nothing may pop up.
  bool IsInView(Vec3 position) const {
    const engine::Rect view = _camera->Get<engine::Camera>()->VisibleArea(position.z);
    return engine::Rect{view.min - kThingRadius, view.max + kThingRadius}.Contains(position);
  }

  void OnCollide(SpawnedObjectBase& object) {
    switch (object.SpawnItem().type) {
      case SpawnItemType::SINGLE_HIT:
      case SpawnItemType::MULTIPLE_HIT: object.SetAnimationTrigger(); break;
      case SpawnItemType::ACCELERATION: Start(Accelerate(_accelerationValue, _accelerattionTime)); break;
      case SpawnItemType::PHYSICS: break;  // its parts react by themselves
    }
  }

  void Recycle(SpawnedObjectBase& object) {
    object.Reset();
    _pool.Recycle(object);
  }

  bool CanAccelerate() const { return _plane->Mode() != PlaneMode::Turbo; }

  engine::Routine Accelerate(float accelerationValue, float accelerattionTime) {
    if (!CanAccelerate()) co_return engine::LogWarning("Plane in turbo mode already");
    _plane->SetTurboVelocity(accelerationValue);
    _plane->SetMode(PlaneMode::Turbo);
    co_await engine::Seconds(accelerattionTime);
    // A turn, a device or the landing may have taken the plane over meanwhile.
    if (_plane && _plane->Mode() == PlaneMode::Turbo) _plane->SetMode(PlaneMode::Autopilot);
  }

  static inline Vec3 lastCameraSpawnPosition{0};

  float _minSpawnRadius = 0;
  float _minSpawnY = std::numeric_limits<float>::lowest();  // keeps things off the runway when the plane dives
  std::string _playerTag = "Player";
  float _accelerationValue = 0;  // a booster's speed
  float _accelerattionTime = 0;  // and its seconds
  std::vector<SpawnItem> _prefabs;
  float _stride = 0;  // the camera's flight from one thing to the next
  SpawnPool<SpawnedObjectBase> _pool;
  std::vector<engine::Ref<Spawner>> _spawners;  // all of this sky, itself too
};
ENGINE_COMPONENT(Spawner);

}  // namespace Kivo::Planes::Environment::Spawning
