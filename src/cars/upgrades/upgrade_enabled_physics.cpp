/*
 * Remembers the resting pose of every child body that is dynamic at creation, and puts the bodies
 * back into it when the painting scene starts to load. The reset holds them static until a delayed
 * call frees them; a loaded track frees them as well. Disabling the component cancels that call
 * and blocks new ones.
 */
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {

// Loose parts that swing on the road. As a garage starts to load they snap back to rest, and a frame later they are
// free again, so the car arrives with them hanging straight.
class UpgradeEnabledPhysics final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradeEnabledPhysics>& type) {
    type.Action("EnablePhysic", &UpgradeEnabledPhysics::EnablePhysic)
        .Action("DisablePhysic", &UpgradeEnabledPhysics::DisablePhysic);
  }

  void EnablePhysic() { SetBodyDynamic(); }

  void SetBodyDynamic() {
    for (const engine::Ref<engine::Body>& body : _rigidbody2Ds) {
      if (body) body->kind = engine::BodyKind::Dynamic;
    }
  }

  void DisablePhysic() {
    // One index serves the body and both halves of its pose, so the three lists must keep the same
    // length and order.
    for (int i = 0; i < _partsCount; ++i) {
      const engine::Ref<engine::Body>& body = _rigidbody2Ds[i];
      if (!body) continue;
      body->Owner().SetLocalPosition(_physicPartLocalPosition[i]);
      body->Owner().SetLocalRotation(_physicPartLocalRotation[i]);
      // Halting drops the speed gathered on the road, which could otherwise carry the part off
      // once it is dynamic again. Static then holds it in the pose until the call below.
      body->Halt();
      body->kind = engine::BodyKind::Static;
    }
    // The wait is the length of one frame, about 0.017 seconds at 60 frames a second. The test
    // matters when DisablePhysic is called as an action on a disabled component.
    if (!_isDie) CallAfter("SetBodyDynamic", engine::DeltaTime(), &UpgradeEnabledPhysics::SetBodyDynamic);
  }

 private:
  void OnCreate() override {
    for (const engine::Ref<engine::Body>& body :
         Owner().GetAllInChildren<engine::Body>(engine::Search::IncludeInactive)) {
      // Bodies of another kind are left out, because SetBodyDynamic would turn them loose.
      if (body->kind != engine::BodyKind::Dynamic) continue;
      _rigidbody2Ds.push_back(body);
      _physicPartLocalPosition.push_back(body->Owner().LocalPosition());
      _physicPartLocalRotation.push_back(body->Owner().LocalRotation());
    }
    _partsCount = static_cast<int>(_rigidbody2Ds.size());
  }

  void OnEnable() override {
    _isDie = false;
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &UpgradeEnabledPhysics::DisablePhysic);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &UpgradeEnabledPhysics::EnablePhysic);
  }

  void OnDisable() override {
    // The flag stops new calls and CancelCall removes one already waiting.
    _isDie = true;
    CancelCall("SetBodyDynamic");
    SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
  }

  std::vector<engine::Ref<engine::Body>> _rigidbody2Ds;
  std::vector<engine::Vec3> _physicPartLocalPosition;  // the rest pose
  std::vector<engine::Quat> _physicPartLocalRotation;
  int _partsCount = 0;
  bool _isDie = false;  // disabled or gone: nothing is scheduled
};
ENGINE_COMPONENT(UpgradeEnabledPhysics);

}  // namespace Roadvale
