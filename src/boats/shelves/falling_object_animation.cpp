/*
 * Runs a one-off exit animation and then hands its object over to physics. OnStart freezes the
 * body as kinematic, shrinks it, sets its parent and calls FallOut, which queues a wait, a short
 * hop and a long drop in one sequence. The body turns dynamic only when that sequence completes,
 * so the tweens and the simulation don't both move it on the first run.
 */
#include "boats/ride/boat_scene_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

// From its start, the thing hops out of its holder, grows, and tumbles down to the left, where physics takes over.
class FallingObjectAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<FallingObjectAnimation>& type) {
    type.Field("animatioDuration", &FallingObjectAnimation::animatioDuration)
        .Field("scaleMultiplier", &FallingObjectAnimation::scaleMultiplier)
        .Field("timeBeforeAnimation", &FallingObjectAnimation::timeBeforeAnimation)
        .Field("move_Ease", &FallingObjectAnimation::move_Ease)
        .Action("FallOut", &FallingObjectAnimation::FallOut);
  }

  void FallOut() {
    const engine::Vec2 from = Owner().Position2D();
    // Ends an earlier run, so that a repeated call starts again from the position just read.
    _fallOutSequence.Kill();
    _fallOutSequence = engine::Sequence(*this);
    _fallOutSequence.AppendInterval(timeBeforeAnimation).AppendCall(this, [this] { _polCollider->SetEnabled(false); });
    // Both legs are measured from the starting point, not from each other: from (10, 2) the hop
    // ends at (9.5, 2.5) and the drop at (4, -5).
    AppendLeg(from + engine::Vec2(-0.5f, 0.5f), 180, animatioDuration / 2);
    AppendLeg(from + engine::Vec2(-6, -7), 360, animatioDuration);
    _fallOutSequence.OnComplete(this, [this] {
      _rb->kind = engine::BodyKind::Dynamic;
      _polCollider->SetEnabled(true);
    });
  }

  engine::Ref<engine::Object> parent;

 private:
  void OnCreate() override {
    // A parent assigned beforehand wins over the scene's container.
    if (!parent && BoatSceneController::instance) parent = BoatSceneController::instance->bouyContainer;
    _rb = Get<engine::Body>();
    _polCollider = Get<engine::Collider>();
  }

  void OnStart() override {
    _rb->kind = engine::BodyKind::Kinematic;
    Owner().SetLocalScale(0.1f);
    Owner().SetAngle(0);
    Owner().SetParent(parent);
    FallOut();
  }

  void AppendLeg(engine::Vec2 to, float angle, float seconds) {
    // Append puts the move after whatever is queued, and the two Joins run the turn and the growth
    // beside it. Both legs scale to the same size, so the growth is over when the hop ends.
    _fallOutSequence.Append(engine::tween::Move(Owner(), engine::Vec3(to, 0), seconds).SetEase(move_Ease))
        .Join(engine::tween::Rotate(Owner(), angle, seconds, engine::RotateMode::Past360).SetEase(move_Ease))
        .Join(engine::tween::Scale(Owner(), scaleMultiplier, seconds));
  }

  float animatioDuration = 1;  // seconds of the fall; the hop takes half as long
  float scaleMultiplier = 1;
  float timeBeforeAnimation = 0;
  engine::Ease move_Ease = engine::Ease::Linear;

  engine::Ref<engine::Body> _rb;
  engine::Ref<engine::Collider> _polCollider;
  engine::Sequence _fallOutSequence;
};
ENGINE_COMPONENT(FallingObjectAnimation);

}  // namespace Game::Games::Boats
