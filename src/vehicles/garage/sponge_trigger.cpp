#include "vehicles/garage/sponge_trigger.h"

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

void SpongeTrigger::OnPress() {
  OnMouseDowned.Dispatch();
  _isMouseDown = true;
}

void SpongeTrigger::OnHover() {
  if (!_isActive) return;
  if (_isMouseDown && !_isStartRub) StartRub();
  OnSpongeRub.Dispatch();
}

void SpongeTrigger::OnRelease() {
  _isMouseDown = false;
  StopRub();
}

ENGINE_COMPONENT(SpongeTrigger);

}  // namespace Kivo::Common::Painting
