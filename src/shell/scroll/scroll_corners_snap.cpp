/*
 * Moves each assigned object to a lower corner of the view at z 0 whenever the SnapToCorners
 * action runs, and skips an unassigned one. The view is read once per call, so a view that changes
 * later needs another call.
 */
#include "shell/scroll/scroll_corners_snap.h"

#include "shell/world_view.h"

namespace OrvelCore::Scroll {

void ScrollCornersSnap::Describe(engine::Type<ScrollCornersSnap>& type) {
  type.Field("_leftDecorTransform", &ScrollCornersSnap::_leftDecorTransform)
      .Field("_rightDecorTransform", &ScrollCornersSnap::_rightDecorTransform)
      .Action("SnapToCorners", &ScrollCornersSnap::SnapToCorners);
}
ENGINE_COMPONENT(ScrollCornersSnap);

void ScrollCornersSnap::SnapToCorners() {
  const engine::Rect view = shell::View();
  if (_leftDecorTransform) _leftDecorTransform->SetPosition({view.min.x, view.min.y, 0});
  if (_rightDecorTransform) _rightDecorTransform->SetPosition({view.max.x, view.min.y, 0});
}

}  // namespace OrvelCore::Scroll
