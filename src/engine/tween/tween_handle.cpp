/*
 * Turns calls on small copyable handles into changes of the timelines that TweenPlayer holds. Each
 * call looks its timeline up afresh by slot and generation, so a handle to an ended tween quietly
 * does nothing. Sequence uses the same handle and places other tweens as steps on its own
 * timeline, copying their delay and length at that moment.
 */
#include "engine/tween/tween_handle.h"

#include "engine/core/service.h"
#include "engine/tween/timeline.h"

namespace engine {

Timeline* Tween::Find() const {
  TweenPlayer* player = ExistingService<TweenPlayer>();
  return player && _generation != 0 ? player->Find(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
  if (Timeline* timeline = Find()) {
    timeline->ease = ease;
    timeline->easeShape = shape;
    // EasedShare prefers a curve, so an old one would hide the new ease.
    timeline->easeCurve.reset();
  }
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (curve.keys.empty()) return SetEase(Ease::Linear);
  if (Timeline* timeline = Find()) timeline->easeCurve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Anything not above zero, NaN included, means no delay.
  if (Timeline* timeline = Find()) timeline->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (Timeline* timeline = Find()) {
    timeline->loops = count == 0 ? 1 : count;
    timeline->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdateLoop(UpdateLoop loop) const {
  if (Timeline* timeline = Find()) timeline->updateLoop = loop;
  return *this;
}

Tween Tween::IgnoreTimeScale() const {
  if (Timeline* timeline = Find()) timeline->unscaled = true;
  return *this;
}

Tween Tween::KeepAlive() const {
  if (Timeline* timeline = Find()) timeline->keepAlive = true;
  return *this;
}

Tween Tween::On(Moment moment, Listener<> listener) const {
  if (Timeline* timeline = Find()) timeline->listeners[static_cast<int>(moment)] = std::move(listener);
  return *this;
}

Tween Tween::Pause() const {
  if (Timeline* timeline = Find()) timeline->paused = true;
  return *this;
}

Tween Tween::Resume() const {
  if (Timeline* timeline = Find()) timeline->paused = false;
  return *this;
}

void Tween::Restart() const {
  // Resumes first, so a paused tween runs again. Rewind only resets; the next update starts the
  // delay.
  if (Resume().IsAlive()) Find()->Rewind();
}

void Tween::Complete() const {
  if (!IsAlive()) return;
  Timeline& timeline = *Find();
  // Goes straight to the end, even during the delay or a pause. A kept tween that is already
  // complete does not call back twice.
  if (!timeline.complete && std::isfinite(timeline.TotalSeconds())) timeline.GoTo(timeline.TotalSeconds());
}

void Tween::Kill() const {
  if (Timeline* timeline = Find()) timeline->Kill();
}

bool Tween::IsAlive() const {
  const Timeline* timeline = Find();
  return timeline && timeline->target;
}

bool Tween::IsPlaying() const { return IsAlive() && !Find()->paused && !Find()->complete; }

// The duration starts at 0 and grows with the steps. Linear keeps the sequence from bending its
// steps' own eases.
Sequence::Sequence(Ref<Entity> owner) : Tween(tween::Make(owner, 0, nullptr).SetEase(Ease::Linear)) {}

Sequence Sequence::Append(Tween step) const {
  // Appending 1 second, then 2, then joining 0.5 gives starts of 0, 1 and 1, and a duration of 3.
  if (Timeline* timeline = Find()) timeline->lastAppend = timeline->duration;
  return Join(step);
}

Sequence Sequence::Join(Tween step) const {
  const Timeline* timeline = Find();
  return Insert(timeline ? static_cast<float>(timeline->lastAppend) : 0, step);
}

Sequence Sequence::Insert(float time, Tween step) const {
  Timeline *timeline = Find(), *nested = step.Find();
  if (!timeline || !nested) return *this;
  // From here on Update skips the step while the sequence lives.
  nested->parent = *this;
  nested->loops = std::max(nested->loops, 1);  // a sequence needs its steps to end
  // Read after the loops are made finite, or the length could be infinite. A delay of 0.5 at time
  // 1 with length 2 runs from 1.5 to 3.5.
  const Timeline::Step placed{step, time + nested->delay, nested->TotalSeconds()};
  // Among equal starts the new step goes last, so it plays last and wins on a shared property.
  timeline->steps.insert(std::ranges::upper_bound(timeline->steps, placed.start, {}, &Timeline::Step::start), placed);
  timeline->duration = std::max(timeline->duration, placed.start + placed.length);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (Timeline* timeline = Find()) {
    // A Join after this starts with the interval, not after it.
    timeline->lastAppend = timeline->duration;
    timeline->duration += seconds > 0 ? seconds : 0;
  }
  return *this;
}

Tween Sequence::MakeCall(Listener<> listener) const {
  // A step of no length completes as soon as the sequence reaches it. Insert ignores the empty
  // handle.
  return IsAlive() ? tween::Make(Find()->target, 0, nullptr).OnComplete(std::move(listener)) : Tween();
}

Tween tween::Make(Ref<Entity> target, float seconds, std::function<Show()> begin) {
  Timeline& timeline = Service<TweenPlayer>().Add(target, seconds);
  timeline.begin = std::move(begin);
  return timeline.handle;
}

void tween::KillAll(Ref<Entity> target) {
  // Works on a list of handles, so a Kill callback may add or kill tweens meanwhile.
  for (const Tween each : Service<TweenPlayer>().OfTarget(target)) each.Kill();
}

bool tween::IsTweening(Ref<Entity> target) {
  return std::ranges::any_of(Service<TweenPlayer>().OfTarget(target), &Tween::IsPlaying);
}

std::vector<Tween> tween::Playing(Ref<Entity> target) {
  std::vector<Tween> playing = Service<TweenPlayer>().OfTarget(target);
  std::erase_if(playing, [](const Tween& each) { return !each.IsPlaying(); });
  return playing;
}

void UpdateTweens(UpdateLoop loop) { Service<TweenPlayer>().Update(loop); }

}  // namespace engine
