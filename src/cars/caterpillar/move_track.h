#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {
class Body;
class LineRenderer;
class Material;
class WheelJoint;
}  // namespace engine

namespace Roadvale {
class CarWheel;
}

namespace Roadvale::Track {

// The belt of a tracked car: its lines scroll with the wheels' speed on the road, and while the car coasts the wheels
// under it turn together, as one belt would make them.
class MoveTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<MoveTrack>& type);

  void SetOnRoad();
  void DisableTrack();
  // The copy that every line of the belt shares, once the belt has started.
  engine::Asset<engine::Material> Material() const { return trackMaterial; }

  std::vector<engine::Ref<engine::LineRenderer>> tracks;
  engine::Asset<engine::Material> trackMaterial;
  std::vector<engine::Ref<engine::WheelJoint>> wheels;  // the first is the one the others follow
  float moveOffset = 0.01f;                             // of the texture, per unit of speed over the top speed

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  engine::Routine Scroll();
  std::vector<engine::Ref<engine::Body>> TurningWheels() const;  // those under the belt that are not held still

  engine::Ref<CarWheel> _carWheel;
  float _maxSpeed = 1;
  engine::RoutineHandle _trackCoroutine;
};

}  // namespace Roadvale::Track
