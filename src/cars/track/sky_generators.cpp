// Clouds that drift past the camera for ever, and things strewn along the sky of the route.
#include "cars/track/randomize_extensions.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/render/camera/camera.h"

namespace Roadvale::_RaceGeneration {

// Each cloud drifts along x; one that falls too far behind the camera comes in again from the other side.
class CloudsGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<CloudsGenerator>& type) {
    type.Field("clouds", &CloudsGenerator::clouds)
        .Field("speed", &CloudsGenerator::speed)
        .Field("cloudsSpawnRangeX", &CloudsGenerator::cloudsSpawnRangeX)
        .Field("initializeOnStart", &CloudsGenerator::initializeOnStart)
        .Field("withDelay", &CloudsGenerator::withDelay)
        .Action("Initialize", &CloudsGenerator::Initialize);
  }

  // Stops the running loop before starting another, because two loops would each add the drift and
  // move the clouds at double speed. With no main camera it returns before that, so a loop already
  // running goes on with the camera it had.
  void Initialize() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    _camera = &camera->Owner();
    _drifting.Stop();
    _drifting = Start(Drifting());
  }

 private:
  void OnStart() override {
    if (!initializeOnStart) return;
    if (withDelay) {
      CallAfter("Initialize", 1, &CloudsGenerator::Initialize);
    } else {
      Initialize();
    }
  }

  engine::Routine Drifting() {
    // The loop ends once this component is switched off or the camera is gone, and only another
    // call of Initialize starts it again.
    while (IsActiveAndEnabled() && _camera) {
      co_await engine::EndOfFrame();
      if (!_camera) co_return;
      const float cameraX = _camera->Position().x;
      for (const auto& cloud : clouds) {
        if (!cloud) continue;
        engine::Vec3 at = cloud->Position();
        // A cloud out of range lands exactly on the opposite edge, however far it had strayed, and
        // keeps its height and depth. With the camera at 100 and a range of 60, a cloud at 39 goes
        // to 160. A distance equal to the range does not count as out, so a drift of -4 then
        // carries it inwards.
        if (std::abs(cameraX - at.x) > cloudsSpawnRangeX) {
          at.x = at.x < cameraX ? cameraX + cloudsSpawnRangeX : cameraX - cloudsSpawnRangeX;
        }
        at.x += speed * engine::DeltaTime();
        cloud->SetPosition(at);
      }
    }
  }

  std::vector<engine::Ref<engine::Object>> clouds;
  float speed = -4;  // units a second
  float cloudsSpawnRangeX = 60;
  bool initializeOnStart = true;
  bool withDelay = false;
  engine::Ref<engine::Object> _camera;
  engine::RoutineHandle _drifting;
};
ENGINE_COMPONENT(CloudsGenerator);

// Lays its things out along the route, `step` apart, in a random order and at random heights.
class FlyingObjectsGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<FlyingObjectsGenerator>& type) {
    type.Field("flyingObjects", &FlyingObjectsGenerator::flyingObjects)
        .Field("step", &FlyingObjectsGenerator::step)
        .Field("spawnPositionY", &FlyingObjectsGenerator::spawnPositionY)
        .Field("spawnPositionRangeY", &FlyingObjectsGenerator::spawnPositionRangeY)
        .Field("spawnPositionZ", &FlyingObjectsGenerator::spawnPositionZ)
        .Field("startPositionX", &FlyingObjectsGenerator::startPositionX)
        .Field("initializeOnStart", &FlyingObjectsGenerator::initializeOnStart)
        .Action("Initialize", &FlyingObjectsGenerator::Initialize);
  }

  // Can be called again: the things go back to the start in the order they have, with new heights,
  // and are switched on. With the default step they stand at x 0, 40, 80 and so on.
  void Initialize() {
    float x = startPositionX;
    for (const auto& thing : flyingObjects) {
      // An empty entry takes no step, so it leaves no gap in the row.
      if (!thing) continue;
      const float y = engine::RandomRange(spawnPositionY - spawnPositionRangeY, spawnPositionY + spawnPositionRangeY);
      thing->SetPosition(engine::Vec3{x, y, spawnPositionZ});
      thing->SetActive(true);
      x += step;
    }
  }

 private:
  void OnStart() override {
    const int count = static_cast<int>(flyingObjects.size());
    // Each place swaps with itself or a later one, which gives every order the same chance. The
    // upper bound has to be exclusive, since index `count` is past the end: with three things, i =
    // 1 draws 1 or 2.
    for (int i = 0; i < count; ++i) std::swap(flyingObjects[i], flyingObjects[engine::RandomRange(i, count)]);
    if (initializeOnStart) Initialize();
  }

  std::vector<engine::Ref<engine::Object>> flyingObjects;
  float step = 40;
  float spawnPositionY = 10;
  float spawnPositionRangeY = 2;
  float spawnPositionZ = 10;
  float startPositionX = 0;
  bool initializeOnStart = true;
};
ENGINE_COMPONENT(FlyingObjectsGenerator);

// Gives the listed bodies one way of smoothing their motion between physics steps.
class PhysicsObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<PhysicsObjects>& type) {
    type.Field("bodies", &PhysicsObjects::bodies).Field("interpolation", &PhysicsObjects::interpolation);
  }

 private:
  // The mode is copied into the bodies on creation, so a later change of the field alone does not
  // reach them.
  void OnCreate() override {
    for (const auto& body : bodies) {
      if (body) body->interpolation = interpolation;
    }
  }

  std::vector<engine::Ref<engine::Body>> bodies;
  engine::Interpolation interpolation = engine::Interpolation::Extrapolate;
};
ENGINE_COMPONENT(PhysicsObjects);

}  // namespace Roadvale::_RaceGeneration
