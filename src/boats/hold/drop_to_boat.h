#pragma once

#include <optional>

#include "boats/hold/cargo_pile.h"
#include "boats/touch/trigger_reenter.h"

namespace Game::Games::Boats {

// The boat's hold. What is let go over it jumps in; too much makes the boat heavy, until the top thing falls out.
class DropToBoat final : public Reusable::TriggerReenter::RTrigger {
 public:
  static void Describe(engine::Type<DropToBoat>& type);

  static inline engine::Ref<DropToBoat> Instance;
  // Of a thing that is tapped, or let go over the hold.
  static constexpr float kDropDuration = 0.5f;
  static constexpr float kJumpPower = 2;

  // The top thing is thrown out instead. `withChase` first lets it catch up with a moving boat.
  void DropIn(ObjectDrag& obj, bool withChase, float dropDuration, float jumpPower);

  engine::Ref<ObjectDrag> GetDropped() const { return _pile.Top(); }
  engine::Ref<ObjectDrag> GetEntered() const { return _entered; }  // about to go in
  engine::Ref<engine::Object> objectsContainer() const { return _dropTransform; }

  void EnableCollider(bool value) { Get<engine::Collider>()->SetEnabled(value); }
  void BoatMassReset();  // the load stays aboard, but weighs nothing
  void ClearStack();     // the load is destroyed

  bool canDropInOrDropOut = true;
  engine::Ref<engine::Body> boat;  // the body above it, unless content says otherwise
  engine::ActionEvent OnDropIn;

 private:
  static constexpr float _dropInScale = 0.7f;
  static constexpr int _dropInOrder = -6;

  struct Jump {
    float duration;
    float power;
  };
  struct Chase {
    Jump jump;
    float speed = 15;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool IsFree() const { return _activeProcessesCount == 0 && canDropInOrDropOut; }
  void TakeEntered(bool withChase, Jump jump);
  void FollowBoat();
  void Settle(ObjectDrag& thing, Jump jump);
  void Land(ObjectDrag& thing);
  void DropOut(engine::Vec2 force);
  void RaiseNext();
  void CheckLoad();

  engine::Ref<engine::Object> _dropTransform;
  int _maxItemsInBoat = 19;  // under the top one
  float _minForceOnDrop = 0.25f;
  float _maxForceOnDrop = 1.2f;
  float _OverencumberedMass = 10;

  CargoPile _pile{_dropInScale, _dropInOrder};
  engine::Ref<ObjectDrag> _entered;
  std::optional<Chase> _chase;    // of the top thing
  int _activeProcessesCount = 0;  // things on their way in or out
  bool isOverencumbered = false;
  float _boatInitMass = 1;
};

}  // namespace Game::Games::Boats
