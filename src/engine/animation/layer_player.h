#pragma once

#include <span>

#include "engine/animation/animated_property.h"

namespace engine {

// Plays one layer of a controller for one animator.
class LayerPlayer final {
 public:
  // What game code is to be told, once the layers are no longer being worked on.
  struct Notice {
    enum class Kind { Enter, Exit, Event };
    Kind kind;
    const AnimatorState* state;
    const AnimationEvent* event;
  };
  using Notices = std::vector<Notice>;
  using Parameters = std::span<AnimatorParameter>;

  LayerPlayer(const AnimatorLayer& layer, Notices& notices);

  const AnimatorLayer& Layer() const { return *_layer; }
  const AnimatorState& State() const { return *_current.state; }
  float Time() const { return static_cast<float>(_current.time); }
  float Length(Parameters parameters) const { return Choose(State(), parameters).Length(); }
  const Motion* LeadingMotion(Parameters parameters) const { return Choose(State(), parameters).Leader(); }
  bool IsFading() const { return !_fading.empty(); }

  void Enter(const AnimatorState& state, float time, float fadeSeconds, Notices& notices);
  void Step(float seconds, Parameters parameters, Notices& notices);
  void Pose(Parameters parameters, std::span<AnimatedProperty> properties) const;

  float weight;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    double time = 0;  // in plays of the clip
    double previousTime = 0;
    float share = 1;  // of what is fading out
  };

  // The one or two motions that a state mixes at the moment.
  struct Choice {
    const Motion* Leader() const { return towardSecond > 0.5f ? second : first; }
    float Length() const { return first ? Lerp(first->clip->length, second->clip->length, towardSecond) : 1; }

    const Motion* first = nullptr;
    const Motion* second = nullptr;
    float towardSecond = 0;
  };

  static Choice Choose(const AnimatorState& state, Parameters parameters);
  static void Advance(Playback& playback, float seconds, Parameters parameters);
  bool Passed(float time) const;
  bool IsReady(const Transition& transition, Parameters parameters) const;
  const Transition* FindTransition(Parameters parameters) const;
  void Mix(const Playback& playback, float share, Parameters parameters, std::span<AnimatedProperty> properties) const;

  const AnimatorLayer* _layer;
  Playback _current;
  std::vector<Playback> _fading;  // several when a fade is interrupted
  float _fadeProgress = 1;
  float _fadeSeconds = 0;
};

}  // namespace engine
