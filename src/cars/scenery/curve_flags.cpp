#include "cars/track/scenery_random.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

namespace Roadvale {
namespace {

constexpr float kRest = 0.5f;  // of the pose: 1 leans after a car heading right, 0 after one heading left
constexpr float kSwingSeconds = 0.3f;
constexpr float kStill = 0.01f;  // units a second, either way

}  // namespace

// A row of flags at a bend: they swing after the passing car, then flutter back to hang straight.
class CurveFlags final : public engine::Component {
 public:
  static void Describe(engine::Type<CurveFlags>& type) {
    type.Field("amplitude", &CurveFlags::amplitude)
        .Field("parametrName", &CurveFlags::parametrName)
        .Field("_animator", &CurveFlags::_animator);
  }

 private:
  void OnCreate() override {
    if (!_animator) _animator = Get<engine::Animator>();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag("Car")) return;
    const engine::Ref<engine::Body> body = other.AttachedBody();
    const float velocity = body ? body->Velocity().x : 0;
    if (velocity > kStill) {
      Swing(1);
    } else if (velocity < -kStill) {
      Swing(0);
    }
    if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
  }

  void Swing(float to) {
    _tween.Kill();
    _tween = engine::tween::Value(this, kRest, to, kSwingSeconds, [this](float value) { Pose(value); })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete(this, [this, to] {
                   _tween = engine::tween::Value(this, to, kRest, SceneryRandom().Range(2.f, 3.f), [this](float value) {
                              Pose(value);
                            }).SetEase(engine::Ease::InOutFlash, {.amplitude = amplitude, .period = 1});
                 });
  }

  void Pose(float value) {
    if (_animator) _animator->SetFloat(parametrName, value);
  }

  float amplitude = 15;  // flutters of the way back
  std::string parametrName = "value";
  engine::Ref<engine::Animator> _animator;
  engine::Tween _tween;
};
ENGINE_COMPONENT(CurveFlags);

}  // namespace Roadvale
