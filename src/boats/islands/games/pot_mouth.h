// The mouth of an island's pot (the potion boiler, the brew's cauldron): a thing that a finger lets go of over it leaps
// in, unless it is going to the boat.
#pragma once

#include <utility>

#include "boats/hold/drop_to_boat.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

// `Thing` is the kind of ObjectDrag that the pot takes; the pot's object holds the trigger over its mouth.
template <class Thing>
class PotMouth : public engine::Component {
 protected:
  PotMouth(float leapSeconds, engine::Vec3 scaleInPot) : _durationToBoiler(leapSeconds), _scaleInBoiler(scaleInPot) {}

  // It has landed in the pot, just before it goes.
  virtual void Land(const engine::Ref<Thing>& thing) = 0;

  // Whatever a finger holds over the mouth now is not let go of there.
  void ForgetCarried() { _carried = nullptr; }

  void JumpToBoiler(const engine::Ref<Thing>& thing) {
    if (thing->eating) return;
    engine::Object& object = thing->Owner();
    thing->Stop();
    thing->SetActive(false);
    engine::tween::KillAll(&object);
    engine::tween::Jump(object, _jumpToBoilerPosition->Position(), static_cast<float>(_jumpToBoilerPower), 1,
                        _durationToBoiler)
        .SetEase(engine::Ease::Linear);
    engine::tween::Scale(object, _scaleInBoiler, _durationToBoiler).OnComplete(this, [this, thing] {
      if (!thing) return;
      Land(thing);
      engine::Destroy(thing->Owner());
    });
  }

  engine::Ref<engine::Object> _jumpToBoilerPosition;
  float _durationToBoiler;  // seconds
  int _jumpToBoilerPower = 1;
  engine::Vec3 _scaleInBoiler;

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (_carried) return;
    const engine::Ref<Thing> thing = other.Get<Thing>();
    if (thing && thing->touching) _carried = thing;
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (_carried && other.Get<Thing>() == _carried) _carried = nullptr;
  }
  void OnFrame() override {
    if (!_carried || _carried->touching) return;
    const engine::Ref<Thing> thing = std::exchange(_carried, {});
    const engine::Ref<DropToBoat> hold = DropToBoat::Instance;
    if ((hold && hold->GetEntered() == thing) || thing->isDroppedToBoat) return;
    JumpToBoiler(thing);
  }

  engine::Ref<Thing> _carried;  // over the mouth now
};

}  // namespace Game::Games::Boats
