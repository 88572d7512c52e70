#pragma once

#include "engine/engine.h"
#include "services/touch/click_test.h"

namespace Kivo::Common::Painting {

// Put on the vehicle by the garage. A quick tap on it, one that paints no stroke and drags nothing, is told to the
// garage, which has the vehicle answer in its own way.
class GarageTap final : public engine::Component {
 public:
  static void Describe(engine::Type<GarageTap>& type) { type.Field("_taps", &GarageTap::_taps, engine::ReadOnly); }

  engine::Event<> onTap;

 private:
  void OnPress() override;
  void OnPressClick() override;

  ClickTest _click;
  int _taps = 0;  // for journeys to see
};

}  // namespace Kivo::Common::Painting
