/*
 * Turns presses and movements of fingers on the vehicle into the sponge's events. _pressing holds
 * the fingers that went down on it and _rubbing those of them that are over it now, so two fingers
 * make one rub, which stops when the last one leaves or lifts.
 */
#include "vehicles/garage/sponge_trigger.h"

#include "engine/ui/pointer/collider_presses.h"

namespace Kivo::Common::Painting {

void SpongeTrigger::StartRub() {
  if (!_isActive) return;
  _isStartRub = true;
  OnSpongeStart.Dispatch();
}

void SpongeTrigger::StopRub() {
  if (!_isActive) return;
  _isStartRub = false;
  OnSpongeStop.Dispatch();
}

SpongeTrigger::Fingers SpongeTrigger::Told() const {
  const engine::Touch* finger = engine::PressingTouch();
  // With no touch to name, all bits are set, so a release then clears every finger.
  return finger ? Fingers().set(static_cast<size_t>(finger->fingerId)) : Fingers().set();
}

void SpongeTrigger::OnPress() {
  if (_pressing.none()) OnMouseDowned.Dispatch();
  _pressing |= Told();
}

void SpongeTrigger::OnHover() {
  if (!_isActive) return;
  const Fingers finger = Told();
  // A finger that went down elsewhere and slid onto the vehicle does not rub.
  if ((finger & _pressing).none()) return;
  _rubbing |= finger & _pressing;
  if (!_isStartRub) StartRub();
  OnSpongeRub.Dispatch();
}

// The finger stays in _pressing, so it can slide back and rub again in the same press.
void SpongeTrigger::OnHoverExit() { Leave(Told()); }

void SpongeTrigger::OnRelease() {
  _pressing &= ~Told();
  Leave(Told());
}

void SpongeTrigger::Leave(Fingers fingers) {
  _rubbing &= ~fingers;
  if (_rubbing.none() && _isStartRub) StopRub();
}

ENGINE_COMPONENT(SpongeTrigger);

}  // namespace Kivo::Common::Painting
