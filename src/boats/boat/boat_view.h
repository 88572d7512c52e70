#pragma once

#include "engine/physics/collider.h"
#include "vehicles/vehicle_view.h"

// Where a boat stands in each scene, and its two outlines: the hull that floats, and the whole body that takes paint.
class BoatView final : public Kivo::Common::Vehicles::VehicleView {
 public:
  static void Describe(engine::Type<BoatView>& type);

  void SwitchCollider(bool ride);
  // What the boat's picture covers in the world: its body and what is drawn with it, not a bird on its perch.
  engine::Rect PictureBounds() const;
  std::optional<engine::Vec2> PageAnchor() const override { return engine::Vec2(garageAnchorX, garageAnchorY); }

  float resetCameraYOffset = 0;  // raises the ride's camera, for a tall boat
  engine::Vec3 boatScenePosition{0, -1, 0};
  float garageAnchorX = 550;  // its place in a page of the boats' pager
  float garageAnchorY = 0;

 private:
  void OnStart() override;

  void DestroyBoatPaint();
  void RecordOutlines(const engine::PolygonCollider& own);

  engine::Ref<engine::Collider> _boatMast;
  engine::Polygon _boatColliderPoints;  // both are recorded at the first visit to the garage
  engine::Polygon _extendedBoatColliderPoints;
};
