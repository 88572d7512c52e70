/*
 * Turns a target, an action name and an argument from content into a call that can be repeated.
 * Reading finds the action and decodes its argument once, then queues the result in the innermost
 * BoundActionChecks, or checks it at once if there is none. Dispatching an event later invokes the
 * stored actions with their stored arguments.
 */
#include "engine/content/action_event.h"

#include <fmt/core.h>

#include "engine/content/codecs.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Wraps a bool setter as an action. The static_cast relies on FindAction pairing the action with
// an entity of type Target.
template <class Target, void (Target::*kSwitch)(bool)>
ActionInfo Switch(std::string_view name) {
  return {
      name, &kValueType<bool>, []() -> std::shared_ptr<void> { return std::make_shared<bool>(); },
      [](Entity& target, const void* on) { (static_cast<Target&>(target).*kSwitch)(*static_cast<const bool*>(on)); }};
}

// The entity returned is the one to invoke on, which may not be the one given: SetActive on a
// component goes to its owner, and an action named on an object goes to a component. The switches
// are static because bound actions keep a plain pointer to them.
std::pair<Entity*, const ActionInfo*> FindAction(Entity& target, std::string_view name) {
  static const ActionInfo kSetActive = Switch<Object, &Object::SetActive>("SetActive");
  static const ActionInfo kSetEnabled = Switch<Component, &Component::SetEnabled>("SetEnabled");

  if (auto* component = dynamic_cast<Component*>(&target)) {
    // A component type's own action comes before a built-in switch of the same name.
    if (const ActionInfo* action = component->GetType().FindAction(name)) return {component, action};
    if (name == kSetEnabled.name) return {component, &kSetEnabled};
    if (name == kSetActive.name) return {&component->Owner(), &kSetActive};
    throw ContentError(fmt::format("{} has no action \"{}\"", component->GetType().name, name));
  }

  auto& object = dynamic_cast<Object&>(target);
  if (name == kSetActive.name) return {&object, &kSetActive};
  for (Component* component : object.Components()) {
    if (const ActionInfo* action = component->GetType().FindAction(name)) return {component, action};
  }
  if (name == kSetEnabled.name) throw ContentError("SetEnabled needs a component, as in 'Object:Type'");
  throw ContentError(fmt::format("nothing on {} has the action \"{}\"", object.Path(), name));
}

}  // namespace

BoundAction::BoundAction(Entity& target, std::string_view action, const std::optional<Reader>& argument) {
  std::tie(_target, _action) = FindAction(target, action);
  // An argument written as null counts as none, so it is refused where one is needed and accepted
  // where none is.
  const bool given = argument && !argument->IsNull();
  if (given != (_action->argumentType != nullptr)) {
    throw ContentError(fmt::format("\"{}\" {} argument", action, given ? "takes no" : "needs an"));
  }
  if (!given) return;
  const std::shared_ptr<void> value = _action->makeArgument();
  _action->argumentType->read(value.get(), *argument);
  _argument = value;
}

void BoundAction::Invoke() const {
  // The target is tested first, as a default-made action has no `_action` either.
  if (_target) _action->invoke(*_target, _argument.get());
}

std::string BoundAction::Refusal() const {
  if (!_target || !_action->refusal || !_argument) return "";
  const std::string refusal = _action->refusal(*_target, _argument.get());
  if (refusal.empty()) return "";
  const auto* component = dynamic_cast<const Component*>(_target.Get());
  return fmt::format("\"{}\": the {} {}", _action->name, component ? component->GetType().ShortName() : "target",
                     refusal);
}

namespace {

// The head of a chain through `_outer`, one for each thread. Scopes must end in the reverse order
// of their making, as each destructor puts back the one outside it.
thread_local BoundActionChecks* innermost = nullptr;

}  // namespace

BoundActionChecks::BoundActionChecks() : _outer(std::exchange(innermost, this)) {}
BoundActionChecks::~BoundActionChecks() { innermost = _outer; }

void BoundActionChecks::Add(Waiting waiting) {
  if (!innermost) return Check(waiting);
  innermost->_waiting.push_back(std::move(waiting));
}

void BoundActionChecks::Check(const Waiting& waiting) {
  if (const std::string refusal = waiting.action.Refusal(); !refusal.empty()) {
    throw ContentError(waiting.field.empty() ? refusal : fmt::format("{}: {}", waiting.field, refusal));
  }
}

void Codec<BoundAction>::Read(BoundAction& bound, const Reader& reader) {
  const auto target = ReadValue<Ref<Entity>>(reader.Member("target"));
  const std::string action = reader.Member("action").Text();
  try {
    bound = BoundAction(*target, action, reader.Find("argument"));
    // The field path is kept with the copy because a check made later has no reader to ask. A
    // check made at once may throw, which the catch below passes to this reader.
    BoundActionChecks::Add({bound, reader.FieldPath()});
  } catch (const ContentError& error) {
    reader.Fail(error.what());
  }
}

void Codec<BoundAction>::Copy(BoundAction& to, const BoundAction& from, const CopyMap& map) {
  // This shares the argument with `from`. It is then replaced by a separate copy made with the
  // map, as the target is.
  to = from;
  CopyValue(to._target, from._target, map);
  if (!from._argument) return;
  const std::shared_ptr<void> argument = from._action->makeArgument();
  from._action->argumentType->copy(argument.get(), from._argument.get(), map);
  to._argument = argument;
}

void ActionEvent::Dispatch() const {
  for (const BoundAction& action : _actions) action.Invoke();
  Event::Dispatch();
}

void Codec<ActionEvent>::Read(ActionEvent& event, const Reader& reader) {
  // A lone table is read as a list of one action.
  event._actions =
      reader.IsTable() ? std::vector{ReadValue<BoundAction>(reader)} : ReadValue<std::vector<BoundAction>>(reader);
}

void Codec<ActionEvent>::Copy(ActionEvent& to, const ActionEvent& from, const CopyMap& map) {
  // Only the bound actions are copied, not the listeners added in code.
  CopyValue(to._actions, from._actions, map);
}

}  // namespace engine
