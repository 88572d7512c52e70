#include "engine/content/type.h"
#include "engine/core/clock.h"

namespace engine {

// Keeps a piece of scenery alive with one endless motion. It adds only each frame's change to the pose, so several can
// share an object with each other, and with code that moves it.
class IdleMotion final : public Component {
 public:
  enum class Kind { Sway, Bob, Drift, Breathe, Pulse, Spin, Blink };

  static void Describe(Type<IdleMotion>& type) {
    type.Field("kind", &IdleMotion::_kind)
        .Field("amount", &IdleMotion::_amount)
        .Field("period", &IdleMotion::_period)
        .Field("phase", &IdleMotion::_phase)
        .Field("part", &IdleMotion::_part)
        .Field("shown", &IdleMotion::_shown);
  }

  void OnValidate() override {
    if (_period <= 0) throw ContentError("the period must be above 0");
    if (IsScaling() && std::abs(_amount) >= 1) throw ContentError("a change of scale must be below 1");
  }

 private:
  static constexpr float kBlinkSeconds = 0.18f;

  void OnStart() override {
    if (!_part) _part = Owner();
    // By place rather than by chance: scenery must not change the game's random numbers, and two eyes blink together.
    if (!_phase) _phase = Repeat(glm::dot(Owner().Position2D(), Vec2(0.618f, 0.382f)), 1);
  }

  void OnFrame() override {
    _phase = Repeat(*_phase + DeltaTime() / _period, 1);
    Show(_amount * Wave(*_phase));
  }

  void OnDisable() override { Show(0); }

  bool IsScaling() const { return _kind == Kind::Breathe || _kind == Kind::Pulse || _kind == Kind::Blink; }

  float Wave(float phase) const {
    if (_kind == Kind::Spin) return phase;
    if (_kind == Kind::Blink) return -std::sin(kPi * Clamp01(phase * _period / kBlinkSeconds));
    return std::sin(2 * kPi * phase);
  }

  Vec3 ScaleFor(float value) const {
    return {_kind == Kind::Pulse ? 1 + value : _kind == Kind::Breathe ? 1 - value / 2 : 1, 1 + value, 1};
  }

  void Show(float value) {
    const float before = std::exchange(_shown, value), change = value - before;
    if (!_part || change == 0) return;
    Object& part = *_part;
    if (IsScaling()) {
      part.SetLocalScale(part.LocalScale() / ScaleFor(before) * ScaleFor(value));
    } else if (_kind == Kind::Sway || _kind == Kind::Spin) {
      // A spin's value falls back by a whole turn at the end of each period.
      const float degrees = _kind == Kind::Spin ? change * 360 : change;
      part.SetLocalRotation(glm::normalize(part.LocalRotation() * FromAngle(degrees)));
    } else {
      part.SetLocalPosition(part.LocalPosition() + (_kind == Kind::Bob ? Vec3(0, change, 0) : Vec3(change, 0, 0)));
    }
  }

  Kind _kind = Kind::Sway;
  float _amount = 3;  // degrees, units, a share of the scale, or whole turns
  float _period = 3;  // seconds
  std::optional<float> _phase;
  Ref<Object> _part;
  float _shown = 0;  // what it has added to the pose; described so that a copy of a live object knows it
};
ENGINE_COMPONENT(IdleMotion);

}  // namespace engine
