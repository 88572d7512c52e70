// Scenery that answers a tap with an animation.

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

using engine::Animator;

// Each tap sets the next of its triggers, round and round.
class InteractiveObject final : public engine::Component {
 public:
  static void Describe(engine::Type<InteractiveObject>& type) {
    type.Field("_states", &InteractiveObject::_states, engine::Required);
  }

 private:
  void OnPress() override {
    _currentState = (_currentState + 1) % _states.size();
    Get<Animator>()->SetTrigger(_states[_currentState]);
  }

  std::vector<std::string> _states;
  std::size_t _currentState = 0;
};
ENGINE_COMPONENT(InteractiveObject);

namespace Common {

// Pops when tapped, or when the player runs into it.
class BalloonExplode final : public engine::Component {
 public:
  static void Describe(engine::Type<BalloonExplode>& type) {
    type.Field("_playerTag", &BalloonExplode::_playerTag)
        .Field("_animatinoTrigger", &BalloonExplode::_animatinoTrigger, engine::Required)
        .Action("BalloonTap", &BalloonExplode::BalloonTap)
        .Action("DestroyBalloon", &BalloonExplode::DestroyBalloon);
  }

  void BalloonTap() { Get<Animator>()->Play(_animatinoTrigger); }
  void DestroyBalloon() { Owner().SetActive(false); }

 private:
  void OnPress() override { Pop(); }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(_playerTag)) Pop();
  }
  void Pop() { Get<Animator>()->SetTrigger(_animatinoTrigger); }

  std::string _playerTag;
  std::string _animatinoTrigger;  // also the name of the state
};
ENGINE_COMPONENT(BalloonExplode);

}  // namespace Common
