/*
 * Tells a quick tap from a stroke or a drag by noting where the finger went down and testing where
 * it is as the press ends; without a touch, nothing is noted or counted.
 */
#include "vehicles/garage/garage_tap.h"

#include "engine/ui/pointer/collider_presses.h"

namespace Kivo::Common::Painting {

void GarageTap::OnPress() {
  if (const engine::Touch* touch = engine::PressingTouch()) _click.Init(touch->position);
}

void GarageTap::OnPressClick() {
  const engine::Touch* touch = engine::PressingTouch();
  if (!touch) return;
  _click.Position = touch->position;
  if (!_click.IsClick()) return;
  ++_taps;
  onTap.Dispatch();
}

ENGINE_COMPONENT(GarageTap);

}  // namespace Kivo::Common::Painting
