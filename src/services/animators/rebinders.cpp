// Components that put animators back to their first state.

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

using engine::Animator;

namespace Kivo::Utils {

class AnimatorResetter final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorResetter>& type) {
    type.Field("_animator", &AnimatorResetter::_animator, engine::Required)
        .Action("ResetAnimator", &AnimatorResetter::ResetAnimator);
  }

  void ResetAnimator() {
    if (_animator) _animator->Rebind();
  }

 private:
  void OnCreate() override { _animator->keepState = true; }
  void OnDisable() override { ResetAnimator(); }

  engine::Ref<Animator> _animator;
};
ENGINE_COMPONENT(AnimatorResetter);

}  // namespace Kivo::Utils

class RebindPlatformAnimations final : public engine::Component {
 public:
  static void Describe(engine::Type<RebindPlatformAnimations>& type) {
    type.Field("animations", &RebindPlatformAnimations::animations);
  }

 private:
  void OnEnable() override {
    for (const auto& animator : animations) {
      if (animator) animator->Rebind();
    }
  }

  std::vector<engine::Ref<Animator>> animations;
};
ENGINE_COMPONENT(RebindPlatformAnimations);

// Lets a button wait a while before it calls for attention.
class WaiterButtons final : public engine::Component {
 public:
  static void Describe(engine::Type<WaiterButtons>& type) {
    type.Field("_animator", &WaiterButtons::_animator, engine::Required)
        .Field("_scaleDelay", &WaiterButtons::_scaleDelay);
  }

 private:
  void OnEnable() override {
    CancelCall("Play");
    CallAfter("Play", _scaleDelay, [this] { _animator->SetBool("Play", true); });
  }

  void OnDisable() override {
    if (!_animator) return;
    _animator->Rebind();
    _animator->SetBool("Play", false);
  }

  engine::Ref<Animator> _animator;
  float _scaleDelay = 0;  // seconds
};
ENGINE_COMPONENT(WaiterButtons);

// Takes off when something enables its animator, and is put back on its perch by Reset.
class Pigeon final : public engine::Component {
 public:
  static void Describe(engine::Type<Pigeon>& type) { type.Action("Reset", &Pigeon::Reset).Action("Tap", &Pigeon::Tap); }

  // On its lamp it takes off; in the air it puffs up with a flap, and flies on.
  void Tap() {
    const engine::Ref<Animator> flight = Get<Animator>();
    if (!flight) return;
    if (!flight->IsEnabled()) return flight->SetEnabled(true);
    if (const engine::Ref<engine::Object> bird = Owner().FindChild("Bird"); bird && !_puff.IsPlaying()) {
      _puff = engine::tween::PunchScale(*bird, engine::Vec3(0.3f), 0.4f, {.vibrato = 4, .elasticity = 0.5f});
    }
    if (const auto flap = Get<Kivo::Common::Sound>()) flap->PlaySound();
  }

  void Reset() {
    Get<Animator>()->Rebind();
    Get<Animator>()->SetEnabled(false);
  }

 private:
  void OnStart() override { Get<Animator>()->Rebind(); }

  engine::Tween _puff;
};
ENGINE_COMPONENT(Pigeon);
