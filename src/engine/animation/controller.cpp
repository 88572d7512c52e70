/*
 * Describes state machines to content and, once a controller is loaded, replaces its names by
 * indexes. OnLoaded() walks the layers and links states, transitions and motions, so that playing
 * needs no search by name for them. On the way it completes two lists for the whole controller:
 * the parameters, including undeclared ones, and the properties that its clips key. Animators keep
 * lists in the same order, so entries may be appended but not moved.
 */
#include "engine/animation/controller.h"

namespace engine {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  // With duplicate names the first one wins.
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int RequireState(const AnimatorLayer& layer, const std::string& name) {
  const int index = layer.FindState(name);
  if (index < 0) throw ContentError("the layer '" + layer.name + "' has no state '" + name + "'");
  return index;
}

}  // namespace

void Condition::Describe(Type<Condition>& type) {
  type.Field("parameter", &Condition::parameter, Required)
      .Field("test", &Condition::test)
      .Field("value", &Condition::value);
}

// The comparison is exact. Flags and triggers are held as 1 or 0, and integers as floats, so Equal
// suits them better than a value that changes smoothly.
bool Condition::HoldsFor(float actual) const {
  switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Greater: return actual > value;
    case Test::Less: return actual < value;
  }
  return false;
}

void Transition::Describe(Type<Transition>& type) {
  type.Field("to", &Transition::to, Required)
      .Field("conditions", &Transition::conditions)
      .Field("exitTime", &Transition::exitTime)
      .Field("fade", &Transition::fade);
}

void Motion::Describe(Type<Motion>& type) { type.Field("at", &Motion::at).Field("clip", &Motion::clip, Required); }

// The content's "blend" list is stored in `motions`, where Link() also puts a lone `clip`.
void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name, Required)
      .Field("tag", &AnimatorState::tag)
      .Field("clip", &AnimatorState::clip)
      .Field("blend", &AnimatorState::motions)
      .Field("blendParameter", &AnimatorState::blendParameter)
      .Field("speed", &AnimatorState::speed)
      .Field("speedParameter", &AnimatorState::speedParameter)
      .Field("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
  type.Field("name", &AnimatorLayer::name)
      .Field("weight", &AnimatorLayer::weight)
      .Field("additive", &AnimatorLayer::additive)
      .Field("start", &AnimatorLayer::start)
      .Field("states", &AnimatorLayer::states, Required)
      .Field("anyState", &AnimatorLayer::anyState);
}

int AnimatorLayer::FindState(std::string_view state) const { return IndexOf(states, state); }

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers, Required);
}

void AnimatorController::OnLoaded() {
  for (AnimatorLayer& layer : layers) {
    // Without a named start, `startIndex` keeps its default.
    if (!layer.start.empty()) layer.startIndex = RequireState(layer, layer.start);
    for (Transition& transition : layer.anyState) Link(transition, layer);
    for (AnimatorState& state : layer.states) {
      Link(state);
      for (Transition& transition : state.transitions) Link(transition, layer);
    }
  }
}

// A name that was not declared is a number that starts at 0.
int AnimatorController::ParameterIndex(const std::string& name) {
  // Appended, so indexes given out earlier stay valid.
  if (IndexOf(parameters, name) < 0) parameters.push_back({.name = name});
  return IndexOf(parameters, name);
}

void AnimatorController::Link(AnimatorState& state) {
  // Refuses a blend without a parameter, a parameter without a blend, and a clip beside a blend. A
  // state with none of the three passes and has no motions.
  if (state.motions.empty() != state.blendParameter.empty() || (state.clip && !state.motions.empty())) {
    throw ContentError("the state '" + state.name + "' needs either a clip, or a blend with its parameter");
  }
  // Turns a single clip into a blend of one, so later code can go through `motions` alone. It has
  // to follow the check above, which would otherwise see a clip beside a blend.
  if (state.clip) state.motions.emplace_back().clip = state.clip;
  std::ranges::sort(state.motions, {}, &Motion::at);
  for (Motion& motion : state.motions) Link(motion);
  if (!state.blendParameter.empty()) state.blendIndex = ParameterIndex(state.blendParameter);
  if (!state.speedParameter.empty()) state.speedIndex = ParameterIndex(state.speedParameter);
}

void AnimatorController::Link(Transition& transition, const AnimatorLayer& layer) {
  // The target is looked up in the transition's own layer, so a transition cannot lead into
  // another one.
  transition.toIndex = RequireState(layer, transition.to);
  for (Condition& condition : transition.conditions) condition.parameterIndex = ParameterIndex(condition.parameter);
}

void AnimatorController::Link(Motion& motion) {
  for (const Track& track : motion.clip->tracks) {
    const bool sprites = !track.sprites.empty();
    // Tracks with the same part, name and sort of key share one property across all clips, which
    // lets different states drive the same value.
    auto found = std::ranges::find_if(properties, [&](const Property& each) {
      return each.part == track.part && each.name == track.property && each.sprites == sprites;
    });
    if (found == properties.end()) found = properties.insert(found, {track.part, track.property, sprites, true});
    // Starts as true and stays so only while every track on the property is optional. One required
    // track is enough for Animator::OnValidate() to insist on the part.
    found->optional &= track.optional;
    const int index = static_cast<int>(found - properties.begin());
    // Marks the motion's first track on a property: two tracks on property 0 give the targets {0,
    // true} and {0, false}.
    const bool first = std::ranges::count(motion.targets, index, &Motion::Target::property) == 0;
    motion.targets.push_back({index, first});
  }
}

ENGINE_RESOURCE(AnimatorController);

}  // namespace engine
