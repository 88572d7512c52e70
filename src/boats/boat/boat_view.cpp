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

void BoatView::SwitchCollider(bool ride) {
  if (_boatMast) _boatMast->SetEnabled(ride);
  engine::PolygonCollider& outline = *Get<engine::PolygonCollider>();
  if (_boatColliderPoints.empty()) RecordOutlines(outline);
  outline.SetPoints(ride ? _boatColliderPoints : _extendedBoatColliderPoints);
}

void BoatView::RecordOutlines(const engine::PolygonCollider& own) {
  _boatColliderPoints = _extendedBoatColliderPoints = own.Points();
  const auto ofBody = BodySprite()->Get<engine::PolygonCollider>();
  if (!ofBody || ofBody.Get() == &own) return;
  _extendedBoatColliderPoints = ofBody->Points();
  engine::Destroy(ofBody);
}
