/*
 * Animates a wheel joint's suspension frequency in an endless loop and stretches a tiled spring
 * picture to match the wheel's height. Entering a track runs BeginOnTrack, which starts the loop;
 * after that OnFrame restarts it when the car is dragged or crosses the speed threshold, choosing
 * the low frequency through NextDown. A loaded garage clears _isRightScene, which halts OnFrame's
 * work, and puts the stiff frequency back. _isPlayingAnimation must follow the life of _anim,
 * since OnFrame relies on it to know whether a loop is needed.
 */
#include "cars/car/car_wheel.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {

enum class CarState { NotAccelerating, Accelerating };

// A wheel on a long spring that bounces along the road: its suspension sags and springs back, slowly while the car
// dawdles and briskly once it is fast. In the garage it rests on its stiff spring.
class MonkeyWheelAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<MonkeyWheelAnimation>& type) {
    type.Field("WheelSpring", &MonkeyWheelAnimation::WheelSpring)
        .Field("wheelIndex", &MonkeyWheelAnimation::wheelIndex)
        .Field("_downDefaultFrequency", &MonkeyWheelAnimation::_downDefaultFrequency)
        .Field("_upDefaultFrequency", &MonkeyWheelAnimation::_upDefaultFrequency)
        .Field("_decreaseTime", &MonkeyWheelAnimation::_decreaseTime)
        .Field("_increaseTime", &MonkeyWheelAnimation::_increaseTime)
        .Field("_downAccFrequency", &MonkeyWheelAnimation::_downAccFrequency)
        .Field("_speedThreshold", &MonkeyWheelAnimation::_speedThreshold)
        .Field("_isPlayingAnimation", &MonkeyWheelAnimation::_isPlayingAnimation, engine::ReadOnly)
        .Field("_isRightScene", &MonkeyWheelAnimation::_isRightScene, engine::ReadOnly)
        .Field("_downFrequency", &MonkeyWheelAnimation::_downFrequency, engine::ReadOnly)
        .Action("StopAnimation", &MonkeyWheelAnimation::StopAnimation)
        .Action("ResetWheelAnimation", &MonkeyWheelAnimation::ResetWheelAnimation);
  }

  // Does not stop a loop that is already running: callers first call StopAnimation or check
  // _isPlayingAnimation, or two sequences would write the same joint. With the default times one
  // cycle lasts 0.6 seconds, 0.5 to soften and 0.1 to stiffen.
  void PlayAnimation(float downFrequency) {
    if (!_wheel) return;
    _isPlayingAnimation = true;
    _downFrequency = downFrequency;
    // Starting from the present frequency lets a restart in mid-bounce go on without a jump, for
    // example from 4 Hz down to 5 or 2.
    const float from = _wheel->suspension.frequency;
    const auto write = [this](float frequency) {
      // Checked on each write, because the sequence can outlast the joint.
      if (_wheel) _wheel->suspension.frequency = frequency;
    };
    _anim = engine::Sequence(this)
                .Append(engine::tween::Value(this, from, downFrequency, _decreaseTime, write))
                .Append(engine::tween::Value(this, downFrequency, _upFrequency, _increaseTime, write));
    _anim.SetEase(engine::Ease::InOutSine).SetLoops(engine::kForever);
  }

  // Leaves the frequency wherever the bounce had brought it; ResetWheelAnimation is what restores
  // the stiff value.
  void StopAnimation() {
    _anim.Kill();
    _isPlayingAnimation = false;
  }

  void ResetWheelAnimation() {
    // Without this, OnFrame would see no animation playing and start the bounce again in the
    // garage.
    _isRightScene = false;
    if (_wheel) _wheel->suspension.frequency = _upDefaultFrequency;
    StopAnimation();
  }

  // Sideways speed counts in both directions, so fast reversing is fast too, and exactly 15
  // already qualifies by default.
  bool IsAccelerating() const { return _carRigidBody2D && std::abs(_carRigidBody2D->Velocity().x) >= _speedThreshold; }

  // Meant to run once a frame, just before IsChangedCarState: a second call would copy the new
  // state over the previous one and hide the change.
  void UpdateCarState() {
    _previousCarState = _currentCarState;
    _currentCarState = IsAccelerating() ? CarState::Accelerating : CarState::NotAccelerating;
  }

  bool IsChangedCarState() const { return _previousCarState != _currentCarState; }

 private:
  void OnStart() override {
    if (const auto car = Owner().GetInParents<CarWheel>(engine::Search::IncludeInactive)) {
      _carRigidBody2D = car->rb2d ? car->rb2d : car->Get<engine::Body>();
      // An index outside the car's wheels leaves _wheel null, and then neither the bounce nor the
      // stretching of the spring runs.
      if (wheelIndex >= 0 && wheelIndex < static_cast<int>(car->wheels.size())) _wheel = car->wheels[wheelIndex];
    }
    if (!WheelSpring) _needTile = false;
    // If OnEnable has already begun the track, this is skipped; a bounce it could not start for
    // want of a wheel is started by OnFrame.
    if (SceneTransition::IsTrack() && !_isRightScene) BeginOnTrack();
  }

  void OnEnable() override {
    // Removing first keeps a single registration however often the component is enabled.
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &MonkeyWheelAnimation::ResetWheelAnimation);
    if (SceneTransition::IsTrack()) BeginOnTrack();
  }

  void OnDisable() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    StopAnimation();
  }

  void OnDestroy() override { SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this); }

  void BeginOnTrack() {
    _isRightScene = true;
    // Taken afresh so that the first frame measures movement from here and not from a height left
    // over from before.
    _lastYPos = Owner().LocalPosition().y;
    _downFrequency = _downDefaultFrequency;
    _upFrequency = _upDefaultFrequency;
    StopAnimation();
    PlayAnimation(_downFrequency);
  }

  float NextDown() const { return IsAccelerating() ? _downAccFrequency : _downDefaultFrequency; }

  void Restart() {
    StopAnimation();
    PlayAnimation(NextDown());
  }

  void OnFrame() override {
    if (!_isRightScene || !_wheel) return;
    const auto car = CarWheel::instance;
    if (car && car->isDragging()) {
      // A dragged car gets a new sequence every frame, each from the frequency just reached.
      Restart();
    } else if (!_isPlayingAnimation) {
      PlayAnimation(NextDown());
    }
    if (_needTile && WheelSpring) {
      const float y = Owner().LocalPosition().y;
      // exchange stores the new height and hands back the old one. From 1.0 to 0.8, dy is -0.2.
      const float dy = y - std::exchange(_lastYPos, y);
      WheelSpring->size.y -= dy;
      engine::Object& spring = WheelSpring->Owner();
      engine::Vec3 at = spring.LocalPosition();
      // The picture grows by 0.2 in that example and its middle drops by 0.1, so a centred,
      // unscaled picture keeps its upper end in place while the lower end follows the wheel.
      at.y += dy / 2;
      spring.SetLocalPosition(at);
    }
    UpdateCarState();
    // Crossing the threshold changes the low point at once, from 2 to 5 Hz by default, without
    // waiting for the cycle to end.
    if (IsChangedCarState()) Restart();
  }

  engine::Ref<engine::SpriteRenderer> WheelSpring;  // drawn between the body and the wheel; tiled
  int wheelIndex = 0;                               // of the controller's wheels
  engine::Ref<engine::Body> _carRigidBody2D;
  engine::Ref<engine::WheelJoint> _wheel;
  engine::Sequence _anim;
  bool _isPlayingAnimation = false;
  float _lastYPos = 0;
  CarState _currentCarState = CarState::NotAccelerating, _previousCarState = CarState::NotAccelerating;
  // PlayAnimation overwrites the first with the low point it is given; the second is set in
  // BeginOnTrack.
  float _downFrequency = 2, _upFrequency = 6;  // Hz, of the bounce under way
  bool _isRightScene = false;
  float _downDefaultFrequency = 2;  // Hz, the softest while slow
  float _upDefaultFrequency = 6;    // Hz, the stiffest, and the spring at rest
  float _decreaseTime = 0.5f;       // seconds to soften
  float _increaseTime = 0.1f;       // and to stiffen again
  float _downAccFrequency = 5;      // Hz, the softest while fast
  float _speedThreshold = 15;       // units a second from which the car is fast
  bool _needTile = true;
};
ENGINE_COMPONENT(MonkeyWheelAnimation);

}  // namespace Roadvale
