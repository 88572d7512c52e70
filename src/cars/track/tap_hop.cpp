// A thing on the road that a finger pokes hops up with a little spin and a knock, as if the car had nudged it. It may
// sit on a part of the thing, such as the wider area that takes a finger around a small one, and moves the body that
// part belongs to.
#include "cars/track/scenery_random.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Roadvale {

class TapHop final : public engine::Component {
 public:
  static void Describe(engine::Type<TapHop>& type) {
    type.Field("_hop", &TapHop::_hop).Field("_spin", &TapHop::_spin).Field("_hops", &TapHop::_hops, engine::ReadOnly);
  }

 private:
  void OnPress() override {
    ++_hops;
    if (const engine::Ref<engine::Body> body = engine::NearestBody(Owner())) {
      body->SetVelocity(body->Velocity() + engine::Vec2(0, _hop));
      body->SetAngularVelocity(body->AngularVelocity() + (SceneryRandom().Range(0, 2) == 0 ? _spin : -_spin));
    }
    if (const auto knock = Owner().GetInParents<engine::AudioSource>()) knock->Play();
  }

  float _hop = 5;     // units a second, upward
  float _spin = 120;  // degrees a second, either way
  int _hops = 0;      // for journeys to see
};
ENGINE_COMPONENT(TapHop);

}  // namespace Roadvale
