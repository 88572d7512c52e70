#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

using engine::Animator;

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
