/*
 * Drives each timeline from elapsed time to shown values. Update advances the ones without a
 * living parent; GoTo turns the time into a loop and a share of it, then ShowLoopAt either calls
 * `show` or plays the steps, which come back into GoTo with their own local time. Since callbacks
 * run in between, `run` and `alive` are checked again after them. Dead timelines stay in their
 * slots until the end of Update.
 */
#include "engine/tween/timeline.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTimeSlack = 1e-5;

}  // namespace

double Timeline::TotalSeconds() const {
  if (duration <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

void Timeline::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed + kTimeSlack >= delay) GoTo(elapsed - delay);
}

void Timeline::GoTo(double time) {
  // A callback that rewinds raises `run`, so the rest of this call stops instead of writing over
  // the fresh state.
  const int thisRun = run;
  if (!started) {
    started = true;
    Notify(Moment::Start);
    if (!Continues(thisRun)) return;
    // `begin` is spent here but `show` stays, so a restarted tween keeps its first starting
    // values.
    if (begin) show = std::exchange(begin, nullptr)();
  }

  const bool atEnd = time + kTimeSlack >= TotalSeconds();
  // With duration 2 and 3 loops, time 5 gives 2.5: loop 2, share 0.5. At the end it gives 3, taken
  // as loop 2 at share 1. A zero duration is always at its end, so it never divides.
  const double position = atEnd ? std::max(loops, 1) : std::max(time, 0.0) / duration;  // in loops
  const int newLoop = static_cast<int>(position) - (atEnd ? 1 : 0);
  // Loops jumped over in a long frame are still shown to their end, so that their steps finish and
  // call back.
  for (; loop < newLoop; ++loop) {
    ShowLoopAt(1);
    if (!Continues(thisRun)) return;
    if (loopType == LoopType::Restart) RewindSteps();
  }
  loop = newLoop;
  ShowLoopAt(static_cast<float>(position - loop));
  if (Continues(thisRun)) Notify(Moment::Update);
  if (!Continues(thisRun)) return;

  // Stored even when false: a step played backward out of its end can complete again.
  if (std::exchange(complete, atEnd) || !atEnd) return;
  Notify(Moment::Complete);
  if (Continues(thisRun) && !keepAlive && !parent.IsAlive()) Kill();
}

void Timeline::Rewind() {
  if (started) {
    RewindSteps();
    if (show && target) show(EasedShare(0));
  }
  // Even an unstarted timeline counts up, which stops any GoTo still on the stack.
  ++run;
  elapsed = 0;
  loop = 0;
  started = complete = false;
}

void Timeline::Kill() {
  // Cleared first, so a Kill callback that kills again does nothing.
  if (!std::exchange(alive, false)) return;
  for (const Step& step : steps) step.tween.Kill();
  if (target) Notify(Moment::Kill);
}

void Timeline::End() {
  alive = false;
  for (const Step& step : steps) {
    if (Timeline* nested = step.tween.Find()) nested->End();
  }
}

void Timeline::Notify(Moment moment) const {
  const Listener<>& listener = listeners[static_cast<int>(moment)];
  if (listener) Guarded(target.Get(), listener);
}

float Timeline::EasedShare(float share) const {
  return easeCurve ? easeCurve->Evaluate(share * easeCurve->EndTime()) : Eased(ease, share, easeShape);
}

void Timeline::ShowLoopAt(float share) {
  const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
  const float eased = EasedShare(returning ? 1 - share : share);
  if (show) {
    show(eased);
  } else {
    PlaySteps(eased * duration);
  }
}

void Timeline::PlaySteps(double time) {
  const int thisRun = run;
  const bool backward = time < std::exchange(stepsTime, time);
  for (std::size_t i = 0; i < steps.size() && Continues(thisRun); ++i) {
    // A copy, since a callback may insert steps and move the vector's contents.
    const Step step = steps[backward ? steps.size() - 1 - i : i];
    Timeline* nested = step.tween.Find();
    const double local = time - step.start;
    if (!nested || (nested->complete && local + kTimeSlack >= step.length)) continue;
    if (!nested->target) return End();
    if (local + kTimeSlack >= 0) {
      // Goes past Advance, so the step's own delay counts only through `start`.
      nested->GoTo(local);
    } else if (nested->started) {
      nested->Rewind();
    }
  }
}

void Timeline::RewindSteps() {
  stepsTime = 0;
  // Last to first, so that of two steps on one property the earlier one's starting value remains.
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (Timeline* nested = steps[i].tween.Find()) nested->Rewind();
  }
}

Timeline& TweenPlayer::Add(Ref<Entity> target, float seconds) {
  if (_free.empty()) {
    _free.push_back(static_cast<std::uint32_t>(_slots.size()));
    _slots.emplace_back();
  }
  Timeline& timeline = _slots[_free.back()];
  timeline.handle._slot = _free.back();
  _free.pop_back();
  ++timeline.handle._generation;
  timeline.target = target;
  timeline.duration = seconds > 0 ? seconds : 0;
  _order.push_back(&timeline);
  return timeline;
}

Timeline* TweenPlayer::Find(Tween tween) {
  if (tween._slot >= _slots.size()) return nullptr;
  Timeline& timeline = _slots[tween._slot];
  return timeline.handle._generation == tween._generation && timeline.alive ? &timeline : nullptr;
}

std::vector<Tween> TweenPlayer::OfTarget(const Ref<Entity>& target) const {
  std::vector<Tween> found;
  for (const Timeline* timeline : _order) {
    if (timeline->target == target && !timeline->parent.IsAlive()) found.push_back(timeline->handle);
  }
  return found;
}

void TweenPlayer::Update(UpdateLoop loop) {
  const float realSeconds = loop == UpdateLoop::PhysicsStep ? kPhysicsStepSeconds : kFrameSeconds;
  // What callbacks add waits for the next update.
  for (std::size_t i = 0, count = _order.size(); i < count; ++i) {
    // By index, as a callback's Add may reallocate `_order`.
    Timeline& timeline = *_order[i];
    if (!timeline.alive || timeline.parent.IsAlive()) continue;
    if (!timeline.target) {
      timeline.End();
    } else if (timeline.updateLoop == loop && !timeline.paused && !timeline.complete) {
      try {
        timeline.Advance(timeline.unscaled ? realSeconds : DeltaTime());
      } catch (...) {
        LogCurrentException(timeline.target.Get());
        timeline.End();
      }
    }
  }

  std::erase_if(_order, [this](Timeline* timeline) {
    if (timeline->alive) return false;
    Tween spent = timeline->handle;
    // The reset slot counts as alive again, so only the new generation keeps old handles from
    // finding it.
    ++spent._generation;
    *timeline = {};
    timeline->handle = spent;
    _free.push_back(spent._slot);
    return true;
  });
}

}  // namespace engine
