#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace engine {

struct Timeline;

enum class LoopType { Restart, Yoyo };
enum class UpdateLoop { Frame, LateFrame, PhysicsStep };

inline constexpr int kForever = -1;  // as a number of loops

// A handle to a change over time. Dropping it leaves the tween running; once the tween has ended, every call does
// nothing. A tween goes on while its target is inactive, and ends with it without any callback.
class Tween {
 public:
  Tween() = default;

  // --- Settings, made before it starts ---

  Tween SetEase(Ease ease, EaseShape shape = {}) const;  // OutQuad, unless its maker says otherwise
  Tween SetEase(const Curve& curve) const;               // stretched over the duration; without keys, linear
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUpdateLoop(UpdateLoop loop) const;
  Tween IgnoreTimeScale() const;
  Tween KeepAlive() const;  // it outlives its completion, so that it can be restarted

  // --- Callbacks, one of each kind. Each takes what a Listener takes: (this, &Hero::Land), (this, [this] {...}), or a
  // closure alone, which may only capture what lives as long as the target. ---

  // After the delay, before the starting values are read.
  template <class... Call>
  Tween OnStart(Call... call) const {
    return On(Moment::Start, Listener<>(std::move(call)...));
  }
  template <class... Call>
  Tween OnUpdate(Call... call) const {
    return On(Moment::Update, Listener<>(std::move(call)...));
  }
  template <class... Call>
  Tween OnComplete(Call... call) const {
    return On(Moment::Complete, Listener<>(std::move(call)...));
  }
  // When it is killed, and after it completes unless kept alive.
  template <class... Call>
  Tween OnKill(Call... call) const {
    return On(Moment::Kill, Listener<>(std::move(call)...));
  }

  // --- Control ---

  Tween Pause() const;
  Tween Resume() const;
  void Restart() const;   // back to the starting values, then through the delay again
  void Complete() const;  // jumps to the end, with its callbacks; an endless tween has no end and goes on
  void Kill() const;      // stops where it is

  bool IsAlive() const;
  bool IsPlaying() const;  // alive, and neither paused nor complete; true during the delay

  // Whether two handles name the same tween: one that replaces another is not the same, even on the same slot.
  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  Timeline* Find() const;

 private:
  friend class Sequence;
  friend struct Timeline;
  friend class TweenPlayer;

  enum class Moment { Start, Update, Complete, Kill, Count };

  Tween On(Moment moment, Listener<> listener) const;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;  // 0 names nothing
};

// Tweens and calls on one line of time, linear unless given an ease. It ends with its owner, and with the target of
// any step that is still to finish. A tween is set up before it is added; from then on the sequence drives it.
class Sequence final : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Ref<Entity> owner);

  Sequence Append(Tween step) const;  // after all that is there
  Sequence Join(Tween step) const;    // together with what was appended last
  Sequence Insert(float time, Tween step) const;
  Sequence AppendInterval(float seconds) const;
  template <class... Call>
  Sequence AppendCall(Call... call) const {
    return Append(MakeCall(Listener<>(std::move(call)...)));
  }
  template <class... Call>
  Sequence InsertCall(float time, Call... call) const {
    return Insert(time, MakeCall(Listener<>(std::move(call)...)));
  }

 private:
  Tween MakeCall(Listener<> listener) const;
};

namespace tween {

// Shows the tween at an eased share of its way, which some eases take outside [0, 1].
using Show = std::function<void(float share)>;

// What every tween is made from. `begin` runs once, after the delay, and reads the starting values.
Tween Make(Ref<Entity> target, float seconds, std::function<Show()> begin);

// Kills the tweens of exactly this object or component, and the sequences it owns. Steps of others' sequences go on.
void KillAll(Ref<Entity> target);
bool IsTweening(Ref<Entity> target);
// Its tweens that are playing, as IsPlaying says.
std::vector<Tween> Playing(Ref<Entity> target);

}  // namespace tween

// The runtime's call.
void UpdateTweens(UpdateLoop loop);

}  // namespace engine
