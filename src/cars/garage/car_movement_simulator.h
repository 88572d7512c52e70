#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {
class Body;
class ConstantForce;
}  // namespace engine

namespace Kivo::Common::Painting {
enum class GarageAnimation;
}

namespace Roadvale {

class CarWheel;
namespace Track {
class MoveTrack;
}

enum class CarSimulationDirection { Back, Front };

// Makes a standing car look as if it drives while the garage slides past it, or the selection list scrolls: it rocks
// on its wheels, and they turn.
class CarMovementSimulator final : public engine::Component {
 public:
  static void Describe(engine::Type<CarMovementSimulator>& type);

  void Initialize();
  void TorqueConstant(Kivo::Common::Painting::GarageAnimation animation);
  void TorqueConstant(CarSimulationDirection direction);
  void StopConstantTorque();
  void Torque(CarSimulationDirection direction, float velocity);
  void AddUpForce(float value);
  void SimulateSelection() { AddUpForce(4000); }
  void RotateWheels(float angularSpeed);
  // Scrolls the belt of a tracked car by the list's move; a car without one is left alone.
  void DriveTrack(CarSimulationDirection direction, float velocity);
  void SpinWheels(float degreesPerSecond);

  int garageForwardTorque = 0;  // while the garage moves on to the next department
  int garageBackTorque = 0;     // and back to the one before
  float upLimit = 5;            // how far above its start it may be lifted
  int forwardTorque = 0, backTorque = 0;
  float currentTorque = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  engine::Ref<engine::ConstantForce> _constantForce2D;
  engine::Ref<engine::Body> _carRigidbody2D;
  engine::Vec2 _startLocalPosition{0};
  std::vector<engine::Ref<engine::Object>> _wheels;
  bool _initialized = false;
  float _slideSpin = 0;  // degrees a second that the wheels turn while the garage slides
  engine::Ref<CarWheel> currentCarWheel;
  engine::Ref<Track::MoveTrack> _track;
  engine::Vec2 curTextureOffset{0};
};

}  // namespace Roadvale
