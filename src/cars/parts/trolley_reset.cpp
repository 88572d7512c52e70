#include "engine/engine.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Cars {

// A trolley towed by the car, straightened a second after a garage starts to load, once it has stopped swinging.
class TrolleyReset final : public engine::Component {
 public:
  static void Describe(engine::Type<TrolleyReset>& type) { type.Action("ResetTrolley", &TrolleyReset::ResetTrolley); }

  void ResetTrolley() {
    _reset.Stop();
    _reset = Start(WaitAndReset());
  }

 private:
  void OnStart() override {
    _localPosition = Owner().LocalPosition();
    _rotation = Owner().Rotation();
    _localScale = Owner().LocalScale();
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &TrolleyReset::ResetTrolley);
  }

  void OnDestroy() override { SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this); }

  engine::Routine WaitAndReset() {
    co_await engine::Seconds(kWait);
    Owner().SetLocalPosition(_localPosition);
    Owner().SetRotation(_rotation);
    Owner().SetLocalScale(_localScale);
  }

  static constexpr float kWait = 1;  // seconds

  engine::Vec3 _localPosition{0};
  engine::Quat _rotation{1, 0, 0, 0};  // in the world
  engine::Vec3 _localScale{1};
  engine::RoutineHandle _reset;
};
ENGINE_COMPONENT(TrolleyReset);

}  // namespace Roadvale::Cars
