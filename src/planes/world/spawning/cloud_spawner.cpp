/*
 * Keeps a fixed set of clouds in circulation: each waits in the pool, is dressed for a random
 * depth, drifts left along its own x axis and returns to the pool once it is too far from the
 * camera. The base class runs the loop and calls TrySpawn, which picks depth and position first
 * and takes a cloud only when the spot is free. One layer index ties the depth to the sorting,
 * colour, alpha and the scale ranges of small and big clouds.
 */
#include "engine/render/sprite_renderer.h"
#include "planes/vehicle/plane_behaviour.h"
#include "planes/world/spawning/passing_spawner.h"

namespace Kivo::Planes::Environment::Spawning {

using engine::RandomRange;
using engine::Vec3;

enum class CloudType { Small, Big, Front };

struct SortedObject {
  static void Describe(engine::Type<SortedObject>& type) {
    type.Field("sortingLayerName", &SortedObject::sortingLayerName).Field("sortingOrder", &SortedObject::sortingOrder);
  }

  engine::SortingLayer sortingLayerName;
  int sortingOrder = 0;
};

class CloudSpawnedObject final : public PassingObject {
 public:
  static void Describe(engine::Type<CloudSpawnedObject>& type) {
    type.Field("cloudType", &CloudSpawnedObject::cloudType)
        .Field("spriteRenderer", &CloudSpawnedObject::spriteRenderer, engine::Required);
  }

  CloudType cloudType = CloudType::Small;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 private:
  // Counts depth, unlike the base class. A cloud 40 across and 30 deeper than the camera is 50
  // away here, where the base would say 40, so deep clouds are recycled sooner.
  float DistanceFrom(const engine::Object& camera) const override {
    return engine::Distance(camera.Position(), Owner().Position());
  }
};
ENGINE_COMPONENT(CloudSpawnedObject);

// Deals the scene's clouds out over several depths ahead of the plane. The lists have one entry for each depth.
class CloudSpawner final : public PassingSpawner<CloudSpawnedObject> {
 public:
  static void Describe(engine::Type<CloudSpawner>& type) {
    type.Base<SpawnerBase>()
        .Field("sortingOrders", &CloudSpawner::sortingOrders)
        .Field("_smallCloudMinScale", &CloudSpawner::_smallCloudMinScale)
        .Field("_smallCloudMaxScale", &CloudSpawner::_smallCloudMaxScale)
        .Field("_bigCloudMinScale", &CloudSpawner::_bigCloudMinScale)
        .Field("_bigCloudMaxScale", &CloudSpawner::_bigCloudMaxScale)
        .Field("_frontCloudMinScale", &CloudSpawner::_frontCloudMinScale)
        .Field("_frontCloudMaxScale", &CloudSpawner::_frontCloudMaxScale)
        .Field("zPosition", &CloudSpawner::zPosition, engine::Required)
        .Field("transparencies", &CloudSpawner::transparencies)
        .Field("cloudColors", &CloudSpawner::cloudColors)
        .Field("_clouds", &CloudSpawner::_clouds)
        .Field("_minCloudSpeed", &CloudSpawner::_minCloudSpeed)
        .Field("_maxCloudSpeed", &CloudSpawner::_maxCloudSpeed)
        .Field("_frontCloudMinYOffset", &CloudSpawner::_frontCloudMinYOffset)
        .Field("_frontCloudMaxYOffset", &CloudSpawner::_frontCloudMaxYOffset)
        .Field("_minSpawnRadius", &CloudSpawner::_minSpawnRadius);
  }

 private:
  void FillPool() override {
    // These are the scene's own objects, not copies, so the list's length caps how many clouds can
    // be in the sky. Adopt also deactivates them until their turn.
    for (const engine::Ref<CloudSpawnedObject>& cloud : _clouds) Adopt(*cloud);
  }

  bool TrySpawn() override {
    // zPosition sets the range of the index. The other lists are read with at(), which throws if
    // one is too short for it.
    const int layer = engine::RandomIndex(zPosition);
    // Only peeks, because the type decides the height before the spot can be tested. If the spot
    // is taken, the same cloud stays first in line and the next frame tries a new depth and
    // position.
    const CloudType type = _pool.Next().cloudType;
    Vec3 position = GetSpawnPosition(zPosition.at(layer));
    if (type == CloudType::Front) ClampSpawnYPosition(position);
    if (IsIntersecting(position)) return false;

    // From here the attempt must succeed, since the cloud has left the queue. Its looks are set
    // before Spawn activates it, so it doesn't appear with those of its last trip.
    CloudSpawnedObject& cloud = _pool.Take();
    cloud.spriteRenderer->sortingLayer = sortingOrders.at(layer).sortingLayerName;
    cloud.spriteRenderer->sortingOrder = sortingOrders.at(layer).sortingOrder;
    cloud.spriteRenderer->color = cloudColors.at(layer).WithAlpha(transparencies.at(layer));
    const float scale = RandomScale(type, layer);
    cloud.Owner().SetLocalScale({scale, scale, 1});
    cloud.Spawn(position, {-1, 0, 0}, RandomRange(_minCloudSpeed, _maxCloudSpeed));
    return true;
  }

  Vec3 GetSpawnPosition(float depth) const {
    // Takes just x from the point ahead; the height is drawn afresh from the camera's whole
    // vertical range.
    return {GetRandomAhead(depth).x, RandomRange(cameraYMin, cameraYMax), depth};
  }

  // Replaces the random height with one near the plane's; without a plane the random one stays.
  // For a plane at 10 and offsets from -2 to 3 the draw lies between 8 and 13, and a cameraYMax of
  // 12 cuts a 13 down to 12.
  void ClampSpawnYPosition(Vec3& position) const {
    if (!_plane) return;
    const float nearPlane = _plane->Owner().Position().y + RandomRange(_frontCloudMinYOffset, _frontCloudMaxYOffset);
    position.y = engine::Clamp(nearPlane, cameraYMin, cameraYMax);
  }

  bool IsIntersecting(Vec3 position) const {
    // Exact equality of z works because clouds get their depth from the same zPosition entries.
    // Clouds of different depths may overlap in view. The radius itself is allowed: at 5, a cloud
    // 3 across and 4 up doesn't block.
    return _pool.AnyInSky(
        [&](Vec3 other) { return other.z == position.z && engine::Distance(other, position) < _minSpawnRadius; });
  }

  float RandomScale(CloudType type, int layer) const {
    // Front clouds share one range at every depth, so the layer matters only to the other two
    // types.
    if (type == CloudType::Front) return RandomRange(_frontCloudMinScale, _frontCloudMaxScale);
    if (type == CloudType::Big) return RandomRange(_bigCloudMinScale.at(layer), _bigCloudMaxScale.at(layer));
    return RandomRange(_smallCloudMinScale.at(layer), _smallCloudMaxScale.at(layer));
  }

  std::vector<SortedObject> sortingOrders;
  std::vector<float> _smallCloudMinScale, _smallCloudMaxScale, _bigCloudMinScale, _bigCloudMaxScale;
  float _frontCloudMinScale = 0.35f;
  float _frontCloudMaxScale = 0.55f;
  std::vector<float> zPosition;
  std::vector<float> transparencies;  // alphas
  std::vector<engine::Color> cloudColors;
  std::vector<engine::Ref<CloudSpawnedObject>> _clouds;
  float _minCloudSpeed = 0;
  float _maxCloudSpeed = 0;
  float _frontCloudMinYOffset = 0;  // from the plane's height
  float _frontCloudMaxYOffset = 0;
  float _minSpawnRadius = 5;  // between clouds of one depth
};
ENGINE_COMPONENT(CloudSpawner);

}  // namespace Kivo::Planes::Environment::Spawning
