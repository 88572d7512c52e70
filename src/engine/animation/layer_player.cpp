/*
 * Runs the state machine of one layer. Step first lets a transition switch states, then moves the
 * playback times and queues notices; Pose mixes the outcome into the properties without changing
 * the player. One playback is current, and those it replaced fade out beside it, their shares
 * rescaled whenever a fade is interrupted. Times count plays of a clip, so 1 is its end whatever
 * its length.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

constexpr float kNegligibleShare = 0.001f;
constexpr double kTimeSlack = 1e-5;  // sums of frame times fall a hair short of round lengths

float FadedIn(float progress) { return SmoothStep(0, 1, progress); }

}  // namespace

// Keeps pointers to the layer and its states, so both must outlive the player and stay where they
// are in memory.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Notices& notices)
    : weight(layer.weight), _layer(&layer), _current{&layer.states[layer.startIndex]} {
  notices.push_back({Notice::Kind::Enter, _current.state, nullptr});
}

void LayerPlayer::Enter(const AnimatorState& state, float time, float fadeSeconds, Notices& notices) {
  notices.push_back({Notice::Kind::Exit, _current.state, nullptr});
  notices.push_back({Notice::Kind::Enter, &state, nullptr});

  // Freezes a running fade where it stands. If the current state is a quarter faded in over one
  // older playback, their shares become 0.25 and 0.75: the sum stays 1 and the pose does not jump.
  _current.share = FadedIn(_fadeProgress);
  for (Playback& playback : _fading) playback.share *= 1 - _current.share;
  _fading.push_back(_current);
  // A fade of 0 seconds drops even the state just left. So while anything is fading, _fadeSeconds
  // is above 0 and Step can divide by it.
  std::erase_if(_fading, [&](const Playback& each) { return fadeSeconds <= 0 || each.share < kNegligibleShare; });
  _fadeSeconds = fadeSeconds;
  _fadeProgress = _fading.empty() ? 1 : 0;
  _current = {&state, time, time};
}

void LayerPlayer::Step(float seconds, Parameters parameters, Notices& notices) {
  // Judged on the times the previous step left, so an exit time crossed there takes effect now,
  // before those times are overwritten.
  if (const Transition* transition = FindTransition(parameters)) {
    for (const Condition& condition : transition->conditions) {
      AnimatorParameter& parameter = parameters[condition.parameterIndex];
      // Written through the span, so whoever reads these parameters next finds the trigger already
      // used up.
      if (parameter.type == ParameterType::Trigger) parameter.value = 0;
    }
    Enter(_layer->states[transition->toIndex], 0, transition->fade, notices);
  }

  Advance(_current, seconds, parameters);
  for (Playback& playback : _fading) Advance(playback, seconds, parameters);
  // The absolute value lets a fade finish when time runs backward. The limit makes the end exactly
  // 1, which the next line compares with.
  if (IsFading()) _fadeProgress = std::min(_fadeProgress + std::abs(seconds) / _fadeSeconds, 1.f);
  if (_fadeProgress == 1) _fading.clear();

  const Motion* motion = LeadingMotion(parameters);
  if (!motion || weight <= 0) return;
  for (const AnimationEvent& event : motion->clip->events) {
    if (Passed(event.time)) notices.push_back({Notice::Kind::Event, _current.state, &event});
  }
}

void LayerPlayer::Pose(Parameters parameters, std::span<AnimatedProperty> properties) const {
  if (weight <= 0) return;
  const float fadedIn = FadedIn(_fadeProgress);
  for (const Playback& playback : _fading) Mix(playback, playback.share * (1 - fadedIn), parameters, properties);
  Mix(_current, fadedIn, parameters, properties);
  for (AnimatedProperty& property : properties) property.EndLayer();
}

LayerPlayer::Choice LayerPlayer::Choose(const AnimatorState& state, Parameters parameters) {
  if (state.motions.empty()) return {};
  const float value = state.blendIndex < 0 ? 0 : parameters[state.blendIndex].value;
  // Needs the motions sorted by their blend points. With points 0, 1 and 3, a value of 2 picks
  // those at 1 and 3, half way between. Outside the range, both choices are the same end motion.
  const auto next = std::ranges::upper_bound(state.motions, value, {}, &Motion::at);
  const Motion& first = next == state.motions.begin() ? *next : next[-1];
  const Motion& second = next == state.motions.end() ? first : *next;
  return {&first, &second, InverseLerp(first.at, second.at, value)};
}

void LayerPlayer::Advance(Playback& playback, float seconds, Parameters parameters) {
  const AnimatorState& state = *playback.state;
  const float speed = state.speed * (state.speedIndex < 0 ? 1 : parameters[state.speedIndex].value);
  playback.previousTime = playback.time;
  // Dividing by the blended length keeps both motions of a blend in step: half way between clips
  // of 1 and 3 seconds, half a second at speed 1 adds 0.25 plays. A state without motions counts
  // plain seconds.
  playback.time += seconds * speed / Choose(state, parameters).Length();
}

// Whether the last step went over that time of the clip. A step covers its start and not its end, so that the start
// of a clip is passed once; the end of a clip is passed on reaching it, before a transition can leave.
bool LayerPlayer::Passed(float time) const {
  // An end reached only to within rounding still counts: a time of 0.99999 is past the mark of
  // 0.99998.
  const double mark = time >= 1 ? time - 2 * kTimeSlack : time;
  const auto [from, to] = std::minmax(_current.previousTime, _current.time);
  // In a loop the mark recurs in every play, and the rounded-up differences count those gone by.
  // For a mark of 0.25, a step from 0.9 to 1.3 goes from 1 to 2, so it was passed.
  return State().Loops() && time <= 1 ? std::ceil(to - mark) > std::ceil(from - mark) : from <= mark && mark < to;
}

bool LayerPlayer::IsReady(const Transition& transition, Parameters parameters) const {
  if (transition.exitTime > 0) {
    const bool recurs = State().Loops() && transition.exitTime <= 1;
    // A recurring exit time is open only in the step that crosses it, so the conditions must hold
    // just then. Any other stays open once reached.
    if (recurs ? !Passed(transition.exitTime) : _current.time + kTimeSlack < transition.exitTime) return false;
  }
  return std::ranges::all_of(transition.conditions, [&](const Condition& condition) {
    return condition.HoldsFor(parameters[condition.parameterIndex].value);
  });
}

const Transition* LayerPlayer::FindTransition(Parameters parameters) const {
  const auto isTrigger = [&](const Condition& each) {
    return parameters[each.parameterIndex].type == ParameterType::Trigger;
  };
  for (const Transition& transition : _layer->anyState) {
    const bool reenters = &_layer->states[transition.toIndex] == _current.state;
    // Without the trigger rule, a flag that stays set would restart the playing state at every
    // step.
    if (IsReady(transition, parameters) && (!reenters || std::ranges::any_of(transition.conditions, isTrigger))) {
      return &transition;
    }
  }
  for (const Transition& transition : State().transitions) {
    if (IsReady(transition, parameters)) return &transition;
  }
  return nullptr;
}

void LayerPlayer::Mix(const Playback& playback, float share, Parameters parameters,
                      std::span<AnimatedProperty> properties) const {
  const Choice choice = Choose(*playback.state, parameters);
  if (!choice.first) return;
  // A loop keeps the fraction alone: 2.25 plays shows 0.25, and -0.25 shows 0.75.
  const auto time =
      static_cast<float>(playback.state->Loops() ? playback.time - std::floor(playback.time) : playback.time);
  const auto mix = [&](const Motion& motion, float part) {
    // Comparing addresses works because both motions come from the same state's list. A playback
    // that is fading out never leads.
    const bool leads = &playback == &_current && &motion == choice.Leader() && weight >= 0.5f;
    for (std::size_t i = 0; i < motion.targets.size(); ++i) {
      const Motion::Target target = motion.targets[i];
      properties[target.property].Mix(motion.clip->tracks[i], time, std::min(weight, 1.f) * share * part,
                                      target.first && !_layer->additive, leads);
    }
  };
  mix(*choice.first, 1 - choice.towardSecond);
  if (choice.towardSecond > 0) mix(*choice.second, choice.towardSecond);
}

}  // namespace engine
