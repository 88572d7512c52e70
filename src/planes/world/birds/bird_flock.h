#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "planes/vehicle/plane_controller.h"

namespace Kivo::Planes::Birds {

class Bird;

// Birds that wander about a place until the plane flies through it, and then line up behind the plane for a while.
class BirdFlock final : public engine::Component, public Vehicles::ICompanion {
 public:
  static void Describe(engine::Type<BirdFlock>& type);

  // `onAway` is called when a bird is that far from the camera.
  void Init(engine::Object& camera, float awayDistance, const engine::Listener<BirdFlock&>& onAway);
  void FlyAwayImmediately() override;
  void ResetTarget();

  engine::Vec2 GetPosition() const;  // a random place to wander to
  bool IsInRange(engine::Vec3 position) const { return position.y <= _cameraMaxYPosition; }
  void OnBirdAtHome();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float _flockRadius = 10;
  std::vector<engine::Ref<Bird>> birdAIs;
  std::string _playerTag = "Player";
  float _cameraMaxYPosition = 40;  // birds follow no higher
};

}  // namespace Kivo::Planes::Birds
