/*
 * Turns a set of eyes towards a tagged object that has entered the trigger. Entering stores the
 * target and starts the Follow routine, which aims again every tenth of a second and ends by
 * itself once it finds the target empty.
 */
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

// Eyes that follow whoever comes near.
class LookAtTransform final : public engine::Component {
 public:
  static void Describe(engine::Type<LookAtTransform>& type) {
    type.Field("_mainPivot", &LookAtTransform::_mainPivot, engine::Required)
        .Field("_eyesPivot", &LookAtTransform::_eyesPivot, engine::Required)
        .Field("_pupilReaction", &LookAtTransform::_pupilReaction)
        .Field("_targetTag", &LookAtTransform::_targetTag, engine::Required);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(_targetTag)) return;
    _target = other.Owner();
    // A second arrival only replaces the target. The routine already running picks it up on its
    // next turn, so two routines never rotate the same eyes.
    if (!_following.IsRunning()) _following = Start(Follow());
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag("Player")) _target = {};
  }

  engine::Routine Follow() {
    while (_target) {
      // One angle, measured from the head and not from each eye, serves them all, so the eyes stay
      // parallel.
      const float angle = engine::AngleOf(_target->Position2D() - _mainPivot->Position2D());
      for (const auto& eye : _eyesPivot) engine::tween::LocalRotate(*eye, angle, _pupilReaction);
      co_await engine::Seconds(0.1f);
    }
  }

  engine::Ref<engine::Object> _mainPivot;  // the head
  std::vector<engine::Ref<engine::Object>> _eyesPivot;
  float _pupilReaction = 0;  // seconds
  std::string _targetTag;
  engine::Ref<engine::Object> _target;
  engine::RoutineHandle _following;
};
ENGINE_COMPONENT(LookAtTransform);
