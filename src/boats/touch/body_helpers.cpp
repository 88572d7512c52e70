#include "boats/boat/boat_drag.h"
#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Game::Reusable {

// Weights a body, so that it rights itself.
class CenterOfMass final : public engine::Component {
 public:
  static void Describe(engine::Type<CenterOfMass>& type) {
    type.Field("_offset", &CenterOfMass::_offset).Field("_centerOfMass", &CenterOfMass::_centerOfMass);
  }

 private:
  void OnCreate() override {
    Get<engine::Body>()->centerOfMass = _centerOfMass ? engine::Vec2(_centerOfMass->LocalPosition()) : _offset;
  }

  engine::Vec2 _offset{0, -1};
  engine::Ref<engine::Object> _centerOfMass;  // a child that stands in for the offset
};
ENGINE_COMPONENT(CenterOfMass);

}  // namespace Game::Reusable

// Once it is told to watch, it lets a body move only while its target, or else the boat, is near.
class ChangeRigidbodyType final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeRigidbodyType>& type) {
    type.Field("_target", &ChangeRigidbodyType::_target)
        .Field("_neededDistance", &ChangeRigidbodyType::_neededDistance)
        .Action("SetTargetIsNull", &ChangeRigidbodyType::SetTargetIsNull);
  }

  void SetTargetIsNull(bool value) { targetIsNull = value; }

 private:
  void OnCreate() override { _rigidbody = Get<engine::Body>(); }

  void OnFrame() override {
    if (!targetIsNull || _rigidbody->kind == engine::BodyKind::Kinematic) return;
    if (const auto boat = Game::Games::Boats::BoatDrag::instance; boat && !_target) _target = boat->Owner();
    if (!_target) return;
    const bool near = std::abs(_target->Position().x - Owner().Position().x) < _neededDistance;
    _rigidbody->kind = near ? engine::BodyKind::Dynamic : engine::BodyKind::Static;
  }

  engine::Ref<engine::Object> _target;
  float _neededDistance = 15;
  bool targetIsNull = false;
  engine::Ref<engine::Body> _rigidbody;
};
ENGINE_COMPONENT(ChangeRigidbodyType);
