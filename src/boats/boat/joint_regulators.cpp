#include "boats/boat/boat_drag.h"
#include "framework/transition/scene_transition.h"

namespace Game::Games::Boats {

// Retunes the boat's drag joint at every physics step, while the ride's scene is up.
class JointRegulator : public engine::Component {
 protected:
  virtual void OnRideBegin(const BoatDrag& /*boat*/) {}
  virtual void Regulate(const BoatDrag& boat) = 0;

 private:
  void OnStart() final {
    SceneTransition::onBoatsLoaded.AddListener(this, [this] {
      _boatDrag = Get<BoatDrag>();
      OnRideBegin(*_boatDrag);
    });
    SceneTransition::OnSceneLoadStart.AddListener(this, [this] { _boatDrag = nullptr; });
  }
  void OnPhysicsStep() final {
    if (_boatDrag) Regulate(*_boatDrag);
  }

  engine::Ref<BoatDrag> _boatDrag;  // empty outside the ride
};

// The finger is strong enough to hold the boat under water, and gentle with it in the air.
class DragForceController final : public JointRegulator {
  static constexpr float kInAir = 50;
  static constexpr float kUnderWater = 300;

  void Regulate(const BoatDrag& boat) override {
    float& maxForce = boat.joint->maxForce;
    const bool wasInAir = std::exchange(_setForce, !boat.isUnderWater);
    if (!boat.isUnderWater) {
      maxForce = kInAir;
    } else if (wasInAir || maxForce > kUnderWater) {
      maxForce = kUnderWater;
    }
  }

  bool _setForce = false;
};
ENGINE_COMPONENT(DragForceController);

// The joint is soft in a child's hand, and stiff for scripted moves.
class DragFrequencyRegulator final : public JointRegulator {
 public:
  static void Describe(engine::Type<DragFrequencyRegulator>& type) {
    type.Field("_targetFrequency", &DragFrequencyRegulator::_targetFrequency);
  }

 private:
  void OnRideBegin(const BoatDrag& boat) override { _initFrequency = boat.joint->frequency; }
  void Regulate(const BoatDrag& boat) override {
    boat.joint->frequency = boat.isDraging ? _targetFrequency : _initFrequency;
  }

  float _targetFrequency = 2.5f;  // Hz
  float _initFrequency = BoatDrag::kJointFrequency;
};
ENGINE_COMPONENT(DragFrequencyRegulator);

}  // namespace Game::Games::Boats
