#pragma once

#include "engine/physics/collider.h"

// Physics reports no entry for a thing that is picked up inside a zone. With this pair the zone hears one.
namespace Game::Reusable::TriggerReenter {

class ITriggerReenter {
 public:
  virtual bool CanReenterTrigger() const = 0;
  virtual void SetCanReenterTrigger(bool value) = 0;

 protected:
  ~ITriggerReenter() = default;
};

// A subclass overrides OnTriggerEnter, and calls this one first.
class RTrigger : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override { TakeReentry(other); }

 private:
  void OnTriggerStay(engine::Collider& other) final {
    if (TakeReentry(other)) OnTriggerEnter(other);
  }

  static bool TakeReentry(const engine::Collider& other) {
    const engine::Ref<ITriggerReenter> thing = other.Get<ITriggerReenter>();
    if (!thing || !thing->CanReenterTrigger()) return false;
    thing->SetCanReenterTrigger(false);
    return true;
  }
};

}  // namespace Game::Reusable::TriggerReenter
