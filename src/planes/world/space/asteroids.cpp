#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "services/sound/sound.h"

namespace Kivo::Planes::Asteroids {

namespace tween = engine::tween;
using engine::Ref;
using engine::Vec3;

// Crosses the view once each time it is activated, shaking. Its offsets are from the camera in x and y only.
class FallingAsteroid final : public engine::Component {
 public:
  static void Describe(engine::Type<FallingAsteroid>& type) {
    type.Field("_duration", &FallingAsteroid::_duration)
        .Field("_sound", &FallingAsteroid::_sound, engine::Required)
        .Field("_cameraTransform", &FallingAsteroid::_cameraTransform)
        .Field("_positionShakePower", &FallingAsteroid::_positionShakePower)
        .Field("_rotationShakePower", &FallingAsteroid::_rotationShakePower)
        .Field("_startOffset", &FallingAsteroid::_startOffset)
        .Field("_endOffset", &FallingAsteroid::_endOffset)
        .Field("_trail", &FallingAsteroid::_trail, engine::Required)
        .Action("Reset", &FallingAsteroid::Reset);
  }

  bool IsPlaying() const { return tween::IsTweening(Owner()); }
  void SetOffsets(Vec3 start, Vec3 end) {
    _startOffset = start;
    _endOffset = end;
  }

  void Reset() {
    tween::KillAll(Owner());
    _trail->Clear();
    Owner().SetActive(false);
  }

 private:
  void OnEnable() override {
    const Vec3 camera(CameraTransform().Position2D(), 0);
    const Vec3 start = camera + _startOffset, way = _endOffset - _startOffset;
    Owner().SetPosition(start);
    Owner().SetAngle(engine::AngleOf(way));
    _sound->PlaySoundClip(0);

    // In each frame the shake puts it near `start`, and then the way fallen so far is added.
    tween::ShakeRotation(Owner(), _rotationShakePower, _duration);
    tween::ShakePosition(Owner(), _positionShakePower, _duration);
    tween::Value(Owner(), Vec3(0), way, _duration, [this](Vec3 fallen) { Owner().Move(fallen); })
        .SetEase(engine::Ease::Linear)
        .OnComplete(this, &FallingAsteroid::Reset);
  }

  engine::Object& CameraTransform() {
    if (!_cameraTransform) _cameraTransform = engine::Camera::Main()->Owner();
    return *_cameraTransform;
  }

  float _duration = 0;  // seconds
  Ref<Common::Sound> _sound;
  Ref<engine::Object> _cameraTransform;  // the main camera by default
  Vec3 _positionShakePower{1, 1, 0};
  Vec3 _rotationShakePower{0, 0, 10};
  Vec3 _startOffset{0};
  Vec3 _endOffset{0};
  Ref<engine::TrailRenderer> _trail;
};
ENGINE_COMPONENT(FallingAsteroid);

// Lets its asteroid fall when the plane comes by.
class AsteroidSpawner final : public engine::Component {
 public:
  static void Describe(engine::Type<AsteroidSpawner>& type) {
    type.Field("_elapsed", &AsteroidSpawner::_elapsed)
        .Field("_updateDelay", &AsteroidSpawner::_updateDelay)
        .Field("_asteroid", &AsteroidSpawner::_asteroid, engine::Required);
  }

 private:
  void OnPhysicsStep() override { _elapsed += engine::DeltaTime(); }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player) || _asteroid->IsPlaying() || _elapsed < _updateDelay) return;
    _asteroid->Owner().SetActive(true);
    _elapsed = 0;
  }

  float _elapsed = 0;      // seconds since the last fall began
  float _updateDelay = 0;  // the least between two
  Ref<FallingAsteroid> _asteroid;
};
ENGINE_COMPONENT(AsteroidSpawner);

// Gives the rocks of a field a new size and spin each time it appears.
class AsteroidsController final : public engine::Component {
 public:
  static void Describe(engine::Type<AsteroidsController>& type) {
    type.Field("_asteroids", &AsteroidsController::_asteroids);
  }

 private:
  void OnEnable() override {
    for (const Ref<engine::Body>& rock : _asteroids) {
      const float size = engine::RandomRange(0.5f, 1.2f);
      rock->Owner().SetLocalScale({size, size, 1});
      rock->AddTorque(engine::RandomRange(-100.f, 100.f));
    }
  }

  std::vector<Ref<engine::Body>> _asteroids;
};
ENGINE_COMPONENT(AsteroidsController);

}  // namespace Kivo::Planes::Asteroids
