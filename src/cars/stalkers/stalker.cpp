// Creatures of the track that wake as the car passes, follow it for a few seconds and then hide, and eyes that follow
// the car.
#include <cmath>

#include "cars/car/car_wheel.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {

// Waiting (collider on), chasing (collider off) or hiding (collider off until it is put back at its start).
class Stalker : public engine::Component {
 public:
  static void Describe(engine::Type<Stalker>& type) {
    type.Field("_tag", &Stalker::_tag)
        .Field("_huntTime", &Stalker::_huntTime)
        .Field("_speed", &Stalker::_speed)
        .Field("_Offset", &Stalker::_Offset)
        .Field("_hideAnimation", &Stalker::_hideAnimation)
        .Field("_animationDuration", &Stalker::_animationDuration)
        .Field("_isHunt", &Stalker::_isHunt);
  }

  // One step of the chase, of `_maxDistanceDelta` at most; the step that ends the chase still moves.
  void Hunt() {
    if (!_isHunt) return;
    _huntTimeDelta -= engine::DeltaTime();
    if (_huntTimeDelta <= 0) Hide();
    if (!_target) return;
    const engine::Vec2 goal = _target->Position2D() + engine::Vec2(_Offset);
    const engine::Vec2 from = Owner().Position2D();
    const engine::Vec2 step = goal - from;
    const float length = glm::length(step);
    const engine::Vec2 to = length <= _maxDistanceDelta ? goal : from + step / length * _maxDistanceDelta;
    Owner().SetPosition(engine::Vec3(to, 0));
  }

  virtual void Hide() {
    _isHunt = false;
    if (!_hideAnimation.empty() && _animator) _animator->Play(_hideAnimation);
    CallAfter("ResetPosition", _animationDuration, &Stalker::ResetPosition);
  }

  void ResetPosition() {
    Owner().SetLocalPosition(_startPosition);
    if (_collider) _collider->SetEnabled(true);
  }

  bool IsHunting() const { return _isHunt; }

 protected:
  // The start is kept in the piece's own space, since the road moves its pieces into place, and from creation on,
  // since a piece may be switched off before it ever starts.
  void OnCreate() override {
    _animator = Get<engine::Animator>();
    _collider = Get<engine::Collider>();
    _startPosition = Owner().LocalPosition();
  }
  void OnStart() override { _huntTimeDelta = _huntTime; }
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag(_tag)) return;
    _huntTimeDelta = _huntTime;
    _target = other.Owner();
    if (_collider) _collider->SetEnabled(false);
    _isHunt = true;
  }

  // Back at the start, ready again; whether it was chasing is left as it was.
  void ResetStalker() {
    engine::tween::KillAll(Owner());
    Owner().SetLocalPosition(_startPosition);
    _huntTimeDelta = _huntTime;
    if (_collider) _collider->SetEnabled(true);
  }

  void TweenAway(engine::Vec2 offset, float seconds, engine::UpdateLoop loop, bool linear) {
    const engine::Vec3 to(Owner().Position2D() + offset, 0);
    auto tween = engine::tween::Move(Owner(), to, seconds).SetUpdateLoop(loop);
    if (linear) tween.SetEase(engine::Ease::Linear);
    _hideTweener = tween;
  }

  std::string _tag = "Car";
  float _huntTime = 4;  // seconds
  float _speed = 10;    // units a second
  engine::Vec3 _Offset{0};
  std::string _hideAnimation;
  float _animationDuration = 1;  // seconds from hiding until it is put back
  engine::Ref<engine::Collider> _collider;
  engine::Vec3 _startPosition{0};  // local
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Object> _target;
  float _maxDistanceDelta = 0.3f;
  bool _isHunt = false;
  float _huntTimeDelta = 0;
  engine::Tween _hideTweener;
};

// Runs off along `_hideOffset` once the chase is over.
class StalkAndHide final : public Stalker {
 public:
  static void Describe(engine::Type<StalkAndHide>& type) {
    type.Base<Stalker>()
        .Field("_hideOffset", &StalkAndHide::_hideOffset)
        .Field("_hideDuration", &StalkAndHide::_hideDuration);
  }

  // With a hide animation named, it never stops chasing: that is the other kind's way of hiding.
  void Hide() override {
    if (!_hideAnimation.empty()) return;
    _isHunt = false;
    _hideTweener.Kill();
    TweenAway(_hideOffset, _hideDuration, engine::UpdateLoop::LateFrame, true);
  }

 private:
  void OnLateFrame() override {
    _maxDistanceDelta = engine::DeltaTime() * _speed;
    Hunt();
  }
  void OnDisable() override {
    _hideTweener.Kill();
    ResetStalker();
  }

  engine::Vec2 _hideOffset{20, 100};
  float _hideDuration = 4;
};
ENGINE_COMPONENT(StalkAndHide);

// Hides by an animator trigger.
class StalkAndHideAnimation final : public Stalker {
 public:
  static void Describe(engine::Type<StalkAndHideAnimation>& type) {
    type.Base<Stalker>().Field("_hideParameter", &StalkAndHideAnimation::_hideParameter);
  }

  void Hide() override {
    _isHunt = false;
    if (!_hideParameter.empty() && _animator) _animator->SetTrigger(_hideParameter);
  }

 private:
  void OnLateFrame() override {
    _maxDistanceDelta = engine::DeltaTime() * _speed;
    Hunt();
  }
  void OnDisable() override {
    if (_animator) _animator->Rebind();
    ResetStalker();
  }

  std::string _hideParameter;
};
ENGINE_COMPONENT(StalkAndHideAnimation);

// Chases in the physics loop, and hides at once when it drops below `_minHeight` (into the water, say).
class BoatStalker final : public Stalker {
 public:
  static void Describe(engine::Type<BoatStalker>& type) {
    type.Base<Stalker>()
        .Field("_hideOffset", &BoatStalker::_hideOffset)
        .Field("_updateType", &BoatStalker::_updateType)
        .Field("_hideDuration", &BoatStalker::_hideDuration)
        .Field("_minHeight", &BoatStalker::_minHeight);
  }

  void CheckHeight() {
    if (Owner().Position().y >= _minHeight) return;
    Stalker::Hide();
    _huntTimeDelta = -1;
    TweenHide();
  }

  // Once the chase time is spent; a hide already running is not stopped first.
  void TweenHide() {
    if (!_hideAnimation.empty() || _huntTimeDelta > 0) return;
    _isHunt = false;
    _huntTimeDelta = _huntTime;
    TweenAway(_hideOffset, _hideDuration, _updateType, false);
  }

 private:
  void OnPhysicsStep() override {
    CheckHeight();
    _maxDistanceDelta = engine::DeltaTime() * _speed;
    Hunt();
    TweenHide();
  }

  engine::Vec2 _hideOffset{20, 100};
  engine::UpdateLoop _updateType = engine::UpdateLoop::Frame;
  float _hideDuration = 4;
  float _minHeight = -3;
};
ENGINE_COMPONENT(BoatStalker);

// A pair (or more) of eyes in their sockets, looking at the car.
class StalkingEye final : public engine::Component {
 public:
  struct Eye {
    static void Describe(engine::Type<Eye>& type) {
      type.Field("eyeParent", &Eye::eyeParent, engine::Required)
          .Field("eye", &Eye::eye, engine::Required)
          .Field("radiusOfMovement", &Eye::radiusOfMovement);
    }
    engine::Ref<engine::Object> eyeParent;  // the socket
    engine::Ref<engine::Object> eye;        // what moves in it
    float radiusOfMovement = 0.1f;          // units
  };

  static void Describe(engine::Type<StalkingEye>& type) { type.Field("eyes", &StalkingEye::eyes); }

 private:
  void OnStart() override {
    if (CarWheel::instance) _car = CarWheel::instance->car;
  }
  void OnFrame() override {
    if (!_car) return;
    for (const Eye& each : eyes) {
      if (!each.eye || !each.eyeParent) continue;
      engine::Vec2 look = _car->Position2D() - each.eye->Position2D();
      const float length = glm::length(look);
      if (length > each.radiusOfMovement) look *= each.radiusOfMovement / length;
      each.eye->SetPosition(each.eyeParent->Position2D() + look);
    }
  }

  std::vector<Eye> eyes;
  engine::Ref<engine::Object> _car;
};
ENGINE_COMPONENT(StalkingEye);

}  // namespace Roadvale
