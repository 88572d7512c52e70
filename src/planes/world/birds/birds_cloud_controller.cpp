/*
 * Reacts to the player's plane entering a cloud by startling the birds, playing two sounds,
 * choosing a hit animation from the plane's velocity and letting the particles drift along with
 * it. The collider is the only record that the cloud has been hit: the hit turns it off and
 * enabling the component turns it on again.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "services/sound/sound.h"

namespace Kivo::Planes::BirdsCloud {

// A cloud that birds perch on. The plane blows it apart and startles them, once in each of its lives.
class BirdsCloudController final : public engine::Component {
 public:
  static void Describe(engine::Type<BirdsCloudController>& type) {
    type.Field("particle", &BirdsCloudController::particle, engine::Required)
        .Field("_birdsAnimator", &BirdsCloudController::_birdsAnimator)
        .Field("_sound", &BirdsCloudController::_sound, engine::Required);
  }

 private:
  static constexpr int kImpactClip = 0, kShriekClip = 1;
  static constexpr float kMaxDrift = 3;

  void OnEnable() override { Get<engine::Collider>()->SetEnabled(true); }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player)) return;
    for (const engine::Ref<engine::Animator>& bird : _birdsAnimator) bird->SetTrigger("Shocked");
    _sound->PlaySoundClip(kShriekClip);
    _sound->PlaySoundClip(kImpactClip);

    const engine::Ref<engine::Body> plane = other.AttachedBody();
    // A collider without a body counts as standing still, which gives the default animation and no
    // drift.
    const engine::Vec2 velocity = plane ? plane->Velocity() : engine::Vec2(0);
    Get<engine::Animator>()->SetTrigger(HitTrigger(velocity));
    Get<engine::Collider>()->SetEnabled(false);
    // A velocity of (24, -1) becomes a drift of (3, -1), so a fast plane does not fling the
    // particles away at its full speed.
    particle->velocityX = engine::Clamp(velocity.x, -kMaxDrift, kMaxDrift);
    particle->velocityY = engine::Clamp(velocity.y, -kMaxDrift, kMaxDrift);
  }

  // Named for the side that the plane comes from.
  static std::string_view HitTrigger(engine::Vec2 velocity) {
    // Ties go to the default, including a velocity of zero; (24, -1) is mainly horizontal and
    // gives HitLeft.
    if (std::abs(velocity.x) <= std::abs(velocity.y)) return "HitDefault";
    return velocity.x > 0 ? "HitLeft" : "HitRight";
  }

  engine::Ref<engine::ParticleSystem> particle;
  std::vector<engine::Ref<engine::Animator>> _birdsAnimator;
  engine::Ref<Common::Sound> _sound;
};
ENGINE_COMPONENT(BirdsCloudController);

}  // namespace Kivo::Planes::BirdsCloud
