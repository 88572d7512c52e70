/*
 * Moves a particle object to the contact point, shows it for 2.5 seconds and hides it again. All
 * instances share one stored integer as a lock: 1 means that a spark may show, 0 that one is
 * showing. The instance that took the lock gives it back in HideSpark.
 */
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/stored_ints.h"
#include "planes/constants_planes.h"

namespace Kivo::Planes::Environment::Spawning {

// Shows a spark where the plane bumps into it. Of all such sparks, only one shows at a time.
class PlayParticlesOnCollisionPoint final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayParticlesOnCollisionPoint>& type) {
    type.Field("_particle", &PlayParticlesOnCollisionPoint::_particle, engine::Required);
  }

 private:
  static constexpr std::string_view kCanExplode = "canExplode";
  static constexpr float kShowSeconds = 2.5f;

  // Opens the lock, since a 0 left in the store would block every spark.
  void OnStart() override { engine::StoreInt(kCanExplode, 1); }
  void OnDisable() override {
    // Only the instance that holds the lock may release it; otherwise disabling an idle neighbour
    // would allow a second spark.
    if (_isShowing) HideSpark();
  }

  void OnCollisionEnter(const engine::Collision& hit) override {
    if (!hit.other.HasTag(ConstantsPlanes::player) || engine::StoredInt(kCanExplode) != 1) return;
    _particle->SetPosition(engine::Vec3(hit.contacts[0].point, 0));
    _particle->SetActive(true);
    _isShowing = true;
    engine::StoreInt(kCanExplode, 0);
    CallAfter("HideSpark", kShowSeconds, &PlayParticlesOnCollisionPoint::HideSpark);
  }

  void HideSpark() {
    // When OnDisable hides the spark early, the delayed call is still pending and could cut short
    // a later spark.
    CancelCall("HideSpark");
    _isShowing = false;
    engine::StoreInt(kCanExplode, 1);
    if (_particle) _particle->SetActive(false);
  }

  engine::Ref<engine::Object> _particle;
  bool _isShowing = false;
};
ENGINE_COMPONENT(PlayParticlesOnCollisionPoint);

}  // namespace Kivo::Planes::Environment::Spawning
