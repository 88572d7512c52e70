#pragma once

#include "boats/touch/object_drag.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

// A thing from a shelf of an island's pot (the potion boiler, the brew's cauldron). Fresh, a tap sends it leaping into
// the pot; once it has been handled twice, a tap sends it to the boat like any other cargo.
class BoilerIngredient : public ObjectDrag {
 public:
  static void Describe(engine::Type<BoilerIngredient>& type);

  void OnClick() override;

  void SetJumpPosition(engine::Ref<engine::Object> target) { _jumpToBoilerPosition = target; }
  void JumpToBoilerAndDie();

 protected:
  // For a finger's touch that has ended: `held` is whether it held the thing.
  void CountTouch(bool held) {
    if (held && !_isMoved) ++_countTouches;
  }
  // It has landed in the pot, just before it goes.
  virtual void EnterBoiler() = 0;

 private:
  void OnDestroy() override { _tween.Kill(); }

  bool _isMoved = false;
  int _countTouches = 0;
  engine::Ref<engine::Object> _jumpToBoilerPosition;
  engine::Sequence _tween;
  float _durationToBoiler = 0.5f;  // seconds
  int _jumpPower = 1;
  engine::Vec3 _scaleInBoiler{0.8f, 0.8f, 1};
};

}  // namespace Game::Games::Boats
