// Children playing in the snow beside the road: they jump, tumble and, in the end, wander off and are gone.
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Roadvale {

class SnowKidsAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<SnowKidsAnimation>& type) {
    type.Field("jumpPoint", &SnowKidsAnimation::jumpPoint)
        .Field("fallPoint", &SnowKidsAnimation::fallPoint)
        .Field("movePoint", &SnowKidsAnimation::movePoint)
        .Field("shouldRotate", &SnowKidsAnimation::shouldRotate)
        .Field("_isAnimate", &SnowKidsAnimation::_isAnimate, engine::ReadOnly)
        .Action("Jump", &SnowKidsAnimation::Jump)
        .Action("Fall", &SnowKidsAnimation::Fall)
        .Action("Move", &SnowKidsAnimation::Move);
  }

  void Jump() {
    engine::tween::LocalMove(Owner(), jumpPoint, 0.5f);
    if (!shouldRotate) return;
    // A somersault, head first the way the child faces.
    const float turn = Owner().LocalScale().x > 0 ? -360.f : 360.f;
    engine::tween::LocalRotate(Owner(), engine::Vec3(0, 0, turn), 1.5f, engine::RotateMode::By);
  }

  void Fall() { engine::tween::LocalMove(Owner(), fallPoint, 1.2f); }

  // Once: off to `movePoint`, growing smaller all the way, and gone on arriving.
  void Move() {
    if (_isAnimate) return;
    _isAnimate = true;
    engine::tween::KillAll(engine::Ref<engine::Entity>(&Owner()));
    engine::tween::LocalMove(Owner(), movePoint, kLeaving).OnComplete([this] {
      engine::Destroy(engine::Ref<engine::Entity>(&Owner()));
    });
    engine::tween::Scale(Owner(), 0.f, kLeaving);
  }

  engine::Vec2 jumpPoint{0}, fallPoint{0}, movePoint{0};  // in the parent's space
  bool shouldRotate = false;
  bool _isAnimate = false;

 private:
  static constexpr float kLeaving = 10;  // seconds
};
ENGINE_COMPONENT(SnowKidsAnimation);

}  // namespace Roadvale
