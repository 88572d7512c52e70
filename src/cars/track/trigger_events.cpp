// Scene events raised by the car, by a finger, by the scene that loads, and by the camera coming near.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/layers.h"

namespace Roadvale::_Controllers {

enum class TypeCheck { Tag, Name, Layer };

// Raises its events when something of the given tag, name or layer enters or leaves its trigger.
class TriggerEventController final : public engine::Component {
 public:
  static void Describe(engine::Type<TriggerEventController>& type) {
    type.Field("targetObject", &TriggerEventController::targetObject)
        .Field("typeCheck", &TriggerEventController::typeCheck)
        .Field("colliderEnter", &TriggerEventController::colliderEnter)
        .Field("colliderExit", &TriggerEventController::colliderExit)
        .Action("DestroyMainObject", &TriggerEventController::DestroyMainObject)
        .Action("DestroyGameObject", &TriggerEventController::DestroyGameObject);
  }

  void DestroyMainObject() { engine::Destroy(Owner()); }
  void DestroyGameObject(engine::Ref<engine::Object> target) {
    if (target) engine::Destroy(target);
  }

 private:
  void OnCreate() override {
    if (typeCheck == TypeCheck::Layer) _targetLayer = engine::FindLayer(targetObject).value_or(-1);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (Passes(other.Owner())) colliderEnter.Dispatch();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (Passes(other.Owner())) colliderExit.Dispatch();
  }
  bool Passes(const engine::Object& other) const {
    switch (typeCheck) {
      case TypeCheck::Tag: return other.HasTag(targetObject);
      case TypeCheck::Name: return other.Name().find(targetObject) != std::string::npos;
      case TypeCheck::Layer: return other.Layer() == _targetLayer;
    }
    return false;
  }

  std::string targetObject = "Car";
  TypeCheck typeCheck = TypeCheck::Tag;
  int _targetLayer = -1;
  engine::ActionEvent colliderEnter, colliderExit;
};
ENGINE_COMPONENT(TriggerEventController);

}  // namespace Roadvale::_Controllers

namespace Kivo::Cars::Controllers {

// Raises its event as soon as a finger comes down on it.
class OnObjectTap final : public engine::Component {
 public:
  static void Describe(engine::Type<OnObjectTap>& type) { type.Field("_onTap", &OnObjectTap::_onTap); }

 private:
  void OnPress() override { _onTap.Dispatch(); }

  engine::ActionEvent _onTap;
};
ENGINE_COMPONENT(OnObjectTap);

}  // namespace Kivo::Cars::Controllers

namespace Roadvale::Reusable {

// Lets an animator rest while the camera is far away, and tells the scene when the object comes into view and leaves.
class ObjectViewCars final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectViewCars>& type) {
    type.Field("_viewWidth", &ObjectViewCars::_viewWidth)
        .Field("_width", &ObjectViewCars::_width)
        .Field("_animator", &ObjectViewCars::_animator)
        .Field("CallWhenIn", &ObjectViewCars::CallWhenIn)
        .Field("CallWhenOut", &ObjectViewCars::CallWhenOut)
        .Field("_active", &ObjectViewCars::_active, engine::ReadOnly)
        .Action("Activate", &ObjectViewCars::Activate);
  }

  bool CheckActive() {
    if (!_cameraMain) _cameraMain = engine::Camera::Main();
    if (!_cameraMain) return false;
    const float reach = _viewWidth + _width, x = Owner().Position().x, cameraX = _cameraMain->Owner().Position().x;
    return x > cameraX - reach && x < cameraX + reach;
  }

  void Activate(bool active) {
    (active ? CallWhenIn : CallWhenOut).Dispatch();
    if (_disableAnimator && _animator) _animator->SetEnabled(active);
  }

 private:
  void OnCreate() override { _disableAnimator = bool(_animator); }
  void OnPhysicsStep() override {
    if (!_disableAnimator) return;
    const bool inView = CheckActive();
    if (inView == _active) return;
    _active = inView;
    Activate(inView);
  }

  float _viewWidth = 25, _width = 10;
  bool _disableAnimator = true;
  engine::Ref<engine::Animator> _animator;
  engine::ActionEvent CallWhenIn, CallWhenOut;
  bool _active = true;
  engine::Ref<engine::Camera> _cameraMain;
};
ENGINE_COMPONENT(ObjectViewCars);

}  // namespace Roadvale::Reusable
