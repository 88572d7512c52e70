#pragma once

#include <bitset>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace Kivo::Common::Painting {

// Put on the vehicle by the sponge, to report the fingers that rub the vehicle's collider. Each finger that came down
// on it rubs while it is over it; the rubbing stops once none is.
class SpongeTrigger final : public engine::Component {
 public:
  void SetActive(bool value) { _isActive = value; }  // whether the sponge is the chosen tool
  void StartRub();
  void StopRub();

  // Sent while a finger is the one being told of (engine::PressingTouch()).
  engine::Event<> OnSpongeStart, OnSpongeRub, OnSpongeStop;
  engine::Event<> OnMouseDowned;  // whatever the tool, as the first finger comes down on it

 private:
  using Fingers = std::bitset<engine::kMaxFingers>;

  void OnPress() override;
  void OnHover() override;
  void OnHoverExit() override;
  void OnRelease() override;

  // The finger being told of; all of them when it is gone.
  Fingers Told() const;
  void Leave(Fingers fingers);

  bool _isActive = false;
  Fingers _pressing;  // came down on it and are still down
  Fingers _rubbing;   // of those, over it
  bool _isStartRub = false;
};

}  // namespace Kivo::Common::Painting
