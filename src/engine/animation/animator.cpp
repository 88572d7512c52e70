/*
 * Runs a controller's layers for one object and turns them into poses, events and state callbacks.
 * What changes during play sits in Playing, which Current() makes on demand from the controller
 * and Rebind() sets back. A step sends the waiting notices, advances and poses the layers into the
 * property list, writes the properties, then sends what was queued meanwhile. Sending runs game
 * code that may rebind, replace the controller or destroy the animator, so Step() and
 * SendNotices() hold their own reference to Playing and check again afterwards.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/content/action_event.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

// An optional event that has no receiver does nothing. Any other throws a ContentError.
BoundAction BindEvent(Object& root, const AnimationEvent& event) {
  // OnValidate() calls this to find mistakes early, SendNotices() to invoke the action on the part
  // as the tree stands at that moment. The bound action is built inside the `try`, so a
  // ContentError from it is handled like a missing part.
  try {
    Object* part = FindPart(root, event.part);
    if (!part) throw ContentError("there is no part '" + event.part + "'");
    const Reader argument = event.argument.Read(part);
    return {*part, event.action, argument.IsNull() ? std::nullopt : std::optional(argument)};
  } catch (const ContentError& error) {
    if (event.optional) return {};
    throw ContentError(fmt::format("the animation event '{}': {}", event.action, error.what()));
  }
}

}  // namespace

struct Animator::Playing {
  LayerPlayer* Layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

  void Reset(Object& root) {
    // Cleared before the layers are made, since their constructor is handed this queue.
    notices.clear();
    layers.clear();
    parameters.clear();
    if (!controller) return;
    // A copy, so that setting a parameter leaves the controller's starting value for the next
    // reset.
    parameters = controller->parameters;
    for (const AnimatorLayer& layer : controller->layers) layers.emplace_back(layer, notices);
    properties.resize(controller->properties.size());
    for (std::size_t i = 0; i < properties.size(); ++i) {
      // A bound property is kept, for Bind() would wipe the rest value it holds, and Rebind()
      // still has to put that back. One that fails to bind stays unbound and is tried again at the
      // next reset.
      if (!properties[i].IsBound()) properties[i].Bind(root, controller->properties[i]);
    }
  }

  Asset<AnimatorController> controller;
  std::vector<AnimatorParameter> parameters;
  std::vector<LayerPlayer> layers;
  std::vector<AnimatedProperty> properties;
  LayerPlayer::Notices notices;
};

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::_controller)
      .Field("speed", &Animator::speed)
      .Field("keepState", &Animator::keepState)
      .Field("ignoreTimeScale", &Animator::ignoreTimeScale)
      .Property("state", [](const Animator& animator) { return std::string(animator.State().name); })
      .Action("SetTrigger", &Animator::SetTrigger)
      .Accepting(&Animator::RefusesTrigger)
      .Action("ResetTrigger", &Animator::ResetTrigger)
      .Accepting(&Animator::RefusesTrigger)
      .Action("Play", &Animator::Play)
      .Accepting(&Animator::RefusesState)
      .Action("Rebind", &Animator::Rebind)
      .StepOrder(kEngineStepOrder);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(Asset<AnimatorController> controller) {
  // Must come first: it puts the rest values back through the old Playing, which the last line
  // then drops. The next Current() builds one for the new controller.
  Rebind();
  _controller = std::move(controller);
  _playing.reset();
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(Parameters(), name, &AnimatorParameter::name);
  return found == Parameters().end() ? 0 : found->value;
}

// The span points into a vector that Set() may grow and Rebind() refills, so it does not outlast
// those calls.
std::span<const AnimatorParameter> Animator::Parameters() const { return Current().parameters; }

StateInfo Animator::State(int layer) const {
  Playing& playing = Current();
  const LayerPlayer* player = playing.Layer(layer);
  if (!player) return {};
  const AnimatorState& state = player->State();
  std::string_view clipName;
  // A state may have no leading motion; the clip name then stays empty.
  if (const Motion* motion = player->LeadingMotion(playing.parameters)) {
    clipName = motion->clip->Address().empty() ? std::string_view(state.name) : motion->clip->Name();
  }
  return {state.name, state.tag, clipName, player->Time(), player->Length(playing.parameters), player->IsFading()};
}

bool Animator::HasState(std::string_view name) const {
  return _controller && std::ranges::any_of(_controller->layers,
                                            [&](const AnimatorLayer& layer) { return layer.FindState(name) >= 0; });
}

void Animator::Play(std::string_view state) { Enter(state, 0, 0, false); }
void Animator::PlayFrom(std::string_view state, float time) { Enter(state, time, 0, true); }
void Animator::CrossFade(std::string_view state, float seconds) { Enter(state, 0, seconds, true); }

void Animator::Replay(float time, int layer) {
  if (LayerPlayer* player = Current().Layer(layer)) player->Enter(player->State(), time, 0, Current().notices);
}

int Animator::FindLayer(std::string_view name) const {
  for (int i = 0; const LayerPlayer* player = Current().Layer(i); ++i) {
    if (player->Layer().name == name) return i;
  }
  return -1;
}

float Animator::LayerWeight(int layer) const {
  const LayerPlayer* player = Current().Layer(layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = Current().Layer(layer)) player->weight = Clamp01(weight);
}

void Animator::Rebind() {
  // Release() can switch objects and call OnFieldsChanged(), so a reference held here keeps the
  // list alive through the loop, whatever happens to `_playing`.
  const std::shared_ptr<Playing> playing = _playing;
  if (!playing) return;
  playing->Reset(Owner());
  for (AnimatedProperty& property : playing->properties) property.Release();
}

void Animator::Step(float seconds) {
  const bool wasActive = Owner().IsActive();
  SendNotices();
  // A notice may have destroyed the animator or switched its object. Going on would pose parts
  // that OnDisable() has just put back.
  if (IsDestroyed() || Owner().IsActive() != wasActive) return;

  // Makes `_playing` again in case a notice called SetController(), which leaves it null.
  Current();
  const std::shared_ptr<Playing> playing = _playing;
  for (LayerPlayer& layer : playing->layers) {
    layer.Step(seconds * speed, playing->parameters, playing->notices);
    layer.Pose(playing->parameters, playing->properties);
  }
  // Comes after the last layer, so that a part is written once with the mix of them all. A
  // property that no layer keyed in this step goes back to rest here.
  for (AnimatedProperty& property : playing->properties) property.Apply();
  SendNotices();
}

std::string Animator::RefusesTrigger(std::string_view name) const {
  if (!_controller) return "";
  // The type has to match too: a Bool called "jump" does not pass for a trigger.
  const bool known = std::ranges::any_of(_controller->parameters, [&](const AnimatorParameter& parameter) {
    return parameter.name == name && parameter.type == ParameterType::Trigger;
  });
  return known ? "" : fmt::format("has no trigger \"{}\" in its controller", name);
}

std::string Animator::RefusesState(std::string_view name) const {
  if (!_controller) return "";
  const bool known = std::ranges::any_of(_controller->layers, [&](const AnimatorLayer& layer) {
    return std::ranges::find(layer.states, name, &AnimatorState::name) != layer.states.end();
  });
  return known ? "" : fmt::format("has no state \"{}\" in its controller", name);
}

void Animator::OnValidate() {
  if (!_controller) return;
  for (const AnimatorController::Property& property : _controller->properties) {
    const std::string problem = AnimatedProperty().Bind(Owner(), property);
    // `optional` excuses a missing part only. When the part exists but lacks the property, the
    // error is thrown all the same.
    if (problem.empty() || (property.optional && !FindPart(Owner(), property.part))) continue;
    throw ContentError(fmt::format("the track '{}' of '{}': {}", property.name, property.part, problem));
  }
  for (const AnimatorLayer& layer : _controller->layers) {
    for (const AnimatorState& state : layer.states) {
      for (const Motion& motion : state.motions) {
        // Called for its exception; the bound action is dropped. A state with a single clip is
        // covered too, since loading the controller put that clip into `motions`.
        for (const AnimationEvent& event : motion.clip->events) BindEvent(Owner(), event);
      }
    }
  }
}

// Binds while the tree is as content made it, before game code has moved parts in or out.
void Animator::OnCreate() { Current(); }

void Animator::OnEnable() { Service<Roster<Animator>>().Join(*this); }

void Animator::OnDisable() {
  // When the component alone is disabled its owner is still active, so pose and progress stay.
  if (!keepState && !Owner().IsActive()) Rebind();
}

Animator::Playing& Animator::Current() const {
  if (!_playing) {
    _playing = std::make_shared<Playing>();
    // Has to be set before Reset(), which reads parameters, layers and properties from it.
    _playing->controller = _controller;
    _playing->Reset(Owner());
  }
  return *_playing;
}

void Animator::Set(std::string_view name, ParameterType type, float value) {
  // NaN and infinity are ignored, and the parameter keeps its old value.
  if (!std::isfinite(value)) return;
  std::vector<AnimatorParameter>& parameters = Current().parameters;
  const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
  if (found == parameters.end()) {
    // Goes to the end, so the parameter indexes stored in the controller still mean the same
    // entries.
    parameters.push_back({std::string(name), type, value});
  } else {
    found->value = value;
  }
}

void Animator::Enter(std::string_view state, float time, float fadeSeconds, bool restart) {
  // The first layer that has the state takes the call, even if it is left alone for playing it
  // already. Layers after it are not asked.
  for (LayerPlayer& player : Current().layers) {
    const int index = player.Layer().FindState(state);
    if (index < 0) continue;
    if (restart || player.State().name != state) {
      player.Enter(player.Layer().states[index], time, fadeSeconds, Current().notices);
    }
    return;
  }
  LogWarning("{}: the animator has no state '{}'", Owner().Path(), state);
}

// Only those that were waiting: a behaviour that plays a state on entering it must not hold up the frame.
void Animator::SendNotices() {
  if (Current().notices.empty()) return;
  using Kind = LayerPlayer::Notice::Kind;
  const std::shared_ptr<Playing> playing = _playing;
  // With three waiting, `left` ends the loop after three even if the first call queued a fourth,
  // which waits for the next SendNotices(). The queue may also run empty early, because Rebind()
  // in a callback clears it.
  for (std::size_t left = playing->notices.size(); left > 0 && !playing->notices.empty() && !IsDestroyed(); --left) {
    // Copied and removed before the call, since game code may add to the vector or clear it
    // meanwhile.
    const LayerPlayer::Notice notice = playing->notices.front();
    playing->notices.erase(playing->notices.begin());
    if (notice.kind == Kind::Event) {
      Guarded(this, [&] { BindEvent(Owner(), *notice.event).Invoke(); });
      continue;
    }
    for (const Ref<StateBehaviour>& behaviour : Owner().GetAll<StateBehaviour>()) {
      // An earlier callback may have destroyed this behaviour, so the reference is tested right
      // before use.
      if (!behaviour || std::ranges::count(behaviour->states, notice.state->name) == 0) continue;
      Guarded(this,
              [&] { notice.kind == Kind::Enter ? behaviour->OnStateEnter(*this) : behaviour->OnStateExit(*this); });
    }
  }
}

ENGINE_COMPONENT(Animator);

void StateBehaviour::Describe(Type<StateBehaviour>& type) { type.Field("states", &StateBehaviour::states, Required); }

void StateBehaviour::OnValidate() {
  const Ref<Animator> animator = Get<Animator>();
  for (const std::string& state : states) {
    // HasState() asks the controller directly, so this check does not start playback. An animator
    // without a controller fails it for any name.
    if (!animator || !animator->HasState(state)) throw ContentError("no animator here has the state '" + state + "'");
  }
}

void UpdateAnimators() {
  Service<Roster<Animator>>().ForEach(
      [](Animator& animator) { animator.Step(animator.ignoreTimeScale ? kFrameSeconds : DeltaTime()); });
}

}  // namespace engine
