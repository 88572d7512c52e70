/*
 * Switches one polygon collider between the riding outline and the painting outline, and measures
 * the boat's whole picture. It also enables the drag component when the boats' scene has loaded,
 * which ends the disabling done for the garage.
 */
#include "boats/boat/boat_view.h"

#include "boats/boat/boat_drag.h"
#include "framework/transition/scene_transition.h"

void BoatView::Describe(engine::Type<BoatView>& type) {
  type.Base<VehicleView>()
      .Field("resetCameraYOffset", &BoatView::resetCameraYOffset)
      .Field("boatScenePosition", &BoatView::boatScenePosition)
      .Field("garageAnchorX", &BoatView::garageAnchorX)
      .Field("garageAnchorY", &BoatView::garageAnchorY)
      .Field("_boatMast", &BoatView::_boatMast);
}
ENGINE_COMPONENT(BoatView);

void BoatView::OnStart() { SceneTransition::onBoatsLoaded.AddListener(this, &BoatView::DestroyBoatPaint); }

void BoatView::DestroyBoatPaint() { Get<Game::Games::Boats::BoatDrag>()->SetEnabled(true); }

engine::Rect BoatView::PictureBounds() const {
  const engine::Ref<engine::SpriteRenderer> body = BodySprite();
  engine::Rect bounds = body->WorldBounds();
  const engine::Ref<engine::Object> picture = body->Owner().Parent();
  if (!picture) return bounds;
  for (const auto& sprite : picture->GetAllInChildren<engine::SpriteRenderer>()) {
    const engine::Rect drawn = sprite->WorldBounds();
    // A body from (-2, -1) to (2, 1) with a sail up to (1, 4) gives (-2, -1) to (2, 4).
    bounds = bounds.Including(drawn.min).Including(drawn.max);
  }
  return bounds;
}

void BoatView::SwitchCollider(bool ride) {
  if (_boatMast) _boatMast->SetEnabled(ride);
  engine::PolygonCollider& outline = *Get<engine::PolygonCollider>();
  // Empty points mean that nothing is recorded yet. This has to come before SetPoints, which
  // overwrites the boat's own outline.
  if (_boatColliderPoints.empty()) RecordOutlines(outline);
  outline.SetPoints(ride ? _boatColliderPoints : _extendedBoatColliderPoints);
}

void BoatView::RecordOutlines(const engine::PolygonCollider& own) {
  _boatColliderPoints = _extendedBoatColliderPoints = own.Points();
  const auto ofBody = BodySprite()->Get<engine::PolygonCollider>();
  // Without a separate collider on the body, both outlines stay the same, and the boat's own
  // collider must not be destroyed.
  if (!ofBody || ofBody.Get() == &own) return;
  _extendedBoatColliderPoints = ofBody->Points();
  engine::Destroy(ofBody);
}
