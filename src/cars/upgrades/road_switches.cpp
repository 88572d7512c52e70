#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "framework/transition/scene_transition.h"

// Parts of a car or an upgrade that are on only on the road.
namespace Roadvale::Cars {

// A move that plays on the road and rests in the garage.
class AnimatorEnable final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorEnable>& type) { type.Field("animator", &AnimatorEnable::animator); }

 private:
  // Also each time the car is shown again: it is started once, in the garage, and rides on to the road.
  void OnEnable() override {
    if (animator) animator->SetEnabled(SceneTransition::IsTrack());
  }

  engine::Ref<engine::Animator> animator;
};
ENGINE_COMPONENT(AnimatorEnable);

// Lamps that light up on the road and go out in the garage.
class DeactivatingLight final : public engine::Component {
 public:
  static void Describe(engine::Type<DeactivatingLight>& type) { type.Field("_lights", &DeactivatingLight::_lights); }

 private:
  void OnCreate() override {
    if (!_lights) return;
    SceneTransition::onPaintingSceneLoaded.AddListener(this, [this] { SetLights(false); });
    SceneTransition::onCarsTrackLoaded.AddListener(this, [this] { SetLights(true); });
  }

  void OnDestroy() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
  }

  void SetLights(bool on) {
    if (_lights) _lights->SetActive(on);
  }

  engine::Ref<engine::Object> _lights;
};
ENGINE_COMPONENT(DeactivatingLight);

}  // namespace Roadvale::Cars
