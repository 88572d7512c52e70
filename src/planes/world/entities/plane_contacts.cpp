// Components that turn a contact with the plane into an event or a push.

#include "engine/animation/constraint.h"
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"

namespace Kivo::Planes {

using engine::ActionEvent;
using engine::Collider;
using engine::Collision;

// Reports the plane entering and leaving its trigger as two events, which are wired up through the
// described fields.
class OnPlaneDetected final : public engine::Component {
 public:
  static void Describe(engine::Type<OnPlaneDetected>& type) {
    type.Field("_collideWithFace", &OnPlaneDetected::_collideWithFace)
        .Field("_onPlaneEnter", &OnPlaneDetected::_onPlaneEnter)
        .Field("_onPlaneExit", &OnPlaneDetected::_onPlaneExit);
  }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (IsPlane(other)) _onPlaneEnter.Dispatch();
  }
  void OnTriggerExit(Collider& other) override {
    if (IsPlane(other)) _onPlaneExit.Dispatch();
  }
  bool IsPlane(const Collider& other) const {
    // Exactly one tag counts at a time: with _collideWithFace set, a collider that carries only
    // the player tag is ignored, on entry as on exit.
    return other.HasTag(_collideWithFace ? ConstantsPlanes::playerFace : ConstantsPlanes::player);
  }

  bool _collideWithFace = false;  // waits for the pilot's face instead
  ActionEvent _onPlaneEnter, _onPlaneExit;
};
ENGINE_COMPONENT(OnPlaneDetected);

// Turns a collision with the plane into an event, and can then stay deaf for a while, so that a
// plane bouncing against it does not fire the event over and over.
class OnPlaneHit final : public engine::Component {
 public:
  static void Describe(engine::Type<OnPlaneHit>& type) {
    type.Field("_onPlaneHit", &OnPlaneHit::_onPlaneHit)
        .Field("_hitDelay", &OnPlaneHit::_hitDelay)
        .Field("_delay", &OnPlaneHit::_delay)
        .Action("StartDelay", &OnPlaneHit::StartDelay);
  }

  // Makes hits count again. It ends the wait rather than beginning it, and as an action it can
  // also be called early from outside.
  void StartDelay() { _canInvoke = true; }

 private:
  void OnCollisionEnter(const Collision& hit) override {
    // Hits during the wait are dropped, not queued, and do not prolong it. With a delay of 1.5
    // seconds, hits at 0, 1 and 1.6 seconds dispatch the first and the third.
    if (!_canInvoke || !hit.other.HasTag(ConstantsPlanes::player)) return;
    _onPlaneHit.Dispatch();
    if (!_hitDelay) return;
    _canInvoke = false;
    CallAfter("StartDelay", _delay, &OnPlaneHit::StartDelay);
  }

  ActionEvent _onPlaneHit;
  bool _hitDelay = false;  // ignores further hits for `_delay` seconds
  float _delay = 1.5f;
  bool _canInvoke = true;
};
ENGINE_COMPONENT(OnPlaneHit);

// Dispatches _onPlaneStay again for every stay callback while the plane is inside, so its
// listeners must bear repeated calls. _onPlaneExit comes once for each exit.
class OnPlaneStay final : public engine::Component {
 public:
  static void Describe(engine::Type<OnPlaneStay>& type) {
    type.Field("_onPlaneStay", &OnPlaneStay::_onPlaneStay).Field("_onPlaneExit", &OnPlaneStay::_onPlaneExit);
  }

 private:
  void OnTriggerStay(Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player)) _onPlaneStay.Dispatch();
  }
  void OnTriggerExit(Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player)) _onPlaneExit.Dispatch();
  }

  ActionEvent _onPlaneStay, _onPlaneExit;
};
ENGINE_COMPONENT(OnPlaneStay);

// Stops taking hits once it has been pushed too far, so that the plane cannot carry it along for ever.
class PushDistanceLimit final : public engine::Component {
 public:
  static void Describe(engine::Type<PushDistanceLimit>& type) {
    type.Field("_maxOffsetDistance", &PushDistanceLimit::_maxOffsetDistance);
  }

 private:
  void OnEnable() override {
    // Each enabling measures afresh from where the object now is, and switches the collider back
    // on. Nothing else in this class does so, hence a collider switched off at the limit stays off
    // until the next enabling.
    _startPosition = Owner().LocalPosition();
    Get<Collider>()->SetEnabled(true);
  }
  // The distance is checked only when a contact begins. An object that drifts past the limit on
  // its own keeps its collider until something touches it again.
  void OnCollisionEnter(const Collision&) override { CheckDistance(); }
  void OnTriggerEnter(Collider&) override { CheckDistance(); }

  void CheckDistance() const {
    // Measured in the parent's space and without depth, so a moving parent does not count as a
    // push. An offset of (12, 16) is a distance of 20, which already reaches the default limit.
    const float distance = engine::Distance(engine::Vec2(Owner().LocalPosition()), _startPosition);
    if (distance >= _maxOffsetDistance) Get<Collider>()->SetEnabled(false);
  }

  float _maxOffsetDistance = 20;
  engine::Vec2 _startPosition{0};
};
ENGINE_COMPONENT(PushDistanceLimit);

// Is kicked the way that the plane flies, and the harder the faster it does.
class AddForceOnCollision final : public engine::Component {
 public:
  static void Describe(engine::Type<AddForceOnCollision>& type) {
    type.Field("_forceOnCollision", &AddForceOnCollision::_forceOnCollision);
  }

 private:
  void OnCollisionEnter(const Collision& hit) override {
    if (!hit.other.HasTag(ConstantsPlanes::player)) return;
    const Vehicles::PlaneBehaviour& plane = *SelectedPlane();
    // Uses the plane's own course, not the contact's normal: direction (1, 0), velocity 8 and
    // factor 15 give a force of (120, 0), wherever the plane struck.
    Get<engine::Body>()->AddForce(plane.Direction() * plane.Velocity() * _forceOnCollision);
  }

  float _forceOnCollision = 15;
};
ENGINE_COMPONENT(AddForceOnCollision);

// Points wherever the plane does, through its object's RotationConstraint.
class RotateToPlanesDirection final : public engine::Component {
  void OnStart() override {
    const auto plane = SelectedPlane();
    // Without a selected plane the constraint is left as it was.
    if (!plane) return;
    engine::RotationConstraint& constraint = *Get<engine::RotationConstraint>();
    constraint.AddSource(plane->Owner());
    // Enabled only after the source is added, so that it has something to follow from the start.
    constraint.SetEnabled(true);
  }
};
ENGINE_COMPONENT(RotateToPlanesDirection);

namespace Environment {

// Springs away from the plane.
class ElasticEntity final : public engine::Component {
 public:
  static void Describe(engine::Type<ElasticEntity>& type) {
    type.Field("_force", &ElasticEntity::_force).Field("_playerTag", &ElasticEntity::_playerTag);
  }

 private:
  void OnCollisionEnter(const Collision& hit) override {
    // Pushes along the normal of the first contact with a fixed strength. Unlike the kick of
    // AddForceOnCollision, it does not depend on how fast the plane flies.
    if (hit.other.HasTag(_playerTag)) Get<engine::Body>()->AddImpulse(hit.contacts[0].normal * _force);
  }

  float _force = 10;
  std::string _playerTag = "Player";
};
ENGINE_COMPONENT(ElasticEntity);

}  // namespace Environment
}  // namespace Kivo::Planes
