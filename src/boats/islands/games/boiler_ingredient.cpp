/*
 * Sends a tapped thing one of two ways, by the number of holds that CountTouch has counted: into
 * the pot with JumpToBoilerAndDie, or to the boat with JumpToBoat. The leap into the pot ends in
 * EnterBoiler, which a derived class supplies, and then the thing is destroyed.
 */
#include "boats/islands/games/boiler_ingredient.h"

namespace Game::Games::Boats {

void BoilerIngredient::Describe(engine::Type<BoilerIngredient>& type) {
  type.Base<ObjectDrag>()
      .Field("_jumpToBoilerPosition", &BoilerIngredient::_jumpToBoilerPosition)
      .Field("_durationToBoiler", &BoilerIngredient::_durationToBoiler)
      .Field("_jumpPower", &BoilerIngredient::_jumpPower)
      .Field("_scaleInBoiler", &BoilerIngredient::_scaleInBoiler)
      .Field("_countTouches", &BoilerIngredient::_countTouches, engine::ReadOnly)
      .Action("JumpToBoilerAndDie", &BoilerIngredient::JumpToBoilerAndDie);
}

void BoilerIngredient::OnClick() {
  if (!IsEnabled() || !_isActive) return;
  RaiseClick();
  // A count of 0 or 1 still leads to the pot. From 2 on _isMoved is set, and CountTouch then stops
  // counting.
  _isMoved = _countTouches > 1;
  if (_countTouches < 2) return JumpToBoilerAndDie();
  JumpToBoat();
}

void BoilerIngredient::JumpToBoilerAndDie() {
  if (!_jumpToBoilerPosition) return;
  engine::Object& thing = Owner();
  Stop();
  SetActive(false);
  touching = false;
  _tween.Kill();
  _tween = engine::Sequence(this)
               .Append(engine::tween::Jump(thing, _jumpToBoilerPosition->Position(), static_cast<float>(_jumpPower), 1,
                                           _durationToBoiler)
                           .SetEase(engine::Ease::Linear))
               .Join(engine::tween::Scale(thing, _scaleInBoiler, _durationToBoiler));
  _tween.OnComplete(this, [this] {
    EnterBoiler();
    engine::Destroy(Owner());
  });
}

}  // namespace Game::Games::Boats
