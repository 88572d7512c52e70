#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/tween/tween_handle.h"

namespace engine {

// What a Tween or a Sequence names. Any callback may kill or restart it, so every step that follows one asks
// whether the run it belongs to is still going on.
struct Timeline {
  using Moment = Tween::Moment;

  struct Step {
    Tween tween;
    double start = 0;  // seconds into the sequence, with the step's delay
    double length = 0;
  };

  double TotalSeconds() const;
  void Advance(float seconds);
  void GoTo(double time);
  void Rewind();
  void Kill();
  void End();  // without any callback

  Tween handle;
  Ref<Entity> target;
  std::function<tween::Show()> begin;
  tween::Show show;
  std::array<Listener<>, static_cast<int>(Moment::Count)> listeners;

  double duration = 0;  // of one loop
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseShape easeShape;
  std::optional<Curve> easeCurve;
  UpdateLoop updateLoop = UpdateLoop::Frame;
  bool unscaled = false;
  bool keepAlive = false;

  std::vector<Step> steps;  // by start
  double lastAppend = 0;
  double stepsTime = 0;  // how far the steps have been played
  Tween parent;

  double elapsed = 0;  // with the delay
  int loop = 0;
  int run = 0;  // grows with every rewind
  bool alive = true;
  bool paused = false;
  bool started = false;
  bool complete = false;

 private:
  bool Continues(int sinceRun) const { return alive && run == sinceRun && target; }
  void Notify(Moment moment) const;
  float EasedShare(float share) const;
  void ShowLoopAt(float share);
  void PlaySteps(double time);
  void RewindSteps();
};

// Holds every timeline and advances them in the order they were made, so that of two on one property the later wins.
class TweenPlayer final {
 public:
  Timeline& Add(Ref<Entity> target, float seconds);
  Timeline* Find(Tween tween);
  std::vector<Tween> OfTarget(const Ref<Entity>& target) const;
  void Update(UpdateLoop loop);

 private:
  std::deque<Timeline> _slots;  // never moved, since a callback may add one
  std::vector<std::uint32_t> _free;
  std::vector<Timeline*> _order;
};

}  // namespace engine
