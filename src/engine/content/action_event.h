#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/core/event.h"

namespace engine {

// A described action of one component, or the active or enabled switch, with its constant argument.
class BoundAction {
 public:
  BoundAction() = default;
  // Finds the action on the component, or on the first component of the object that has it. Throws ContentError.
  BoundAction(Entity& target, std::string_view action, const std::optional<Reader>& argument);

  void Invoke() const;  // does nothing once the target is destroyed
  // Why the target turns the argument down, or nothing.
  std::string Refusal() const;

 private:
  friend struct Codec<BoundAction>;

  Ref<Entity> _target;
  const ActionInfo* _action = nullptr;
  std::shared_ptr<const void> _argument;
};

template <>
struct Codec<BoundAction> {
  static void Read(BoundAction& bound, const Reader& reader);
  static void Copy(BoundAction& to, const BoundAction& from, const CopyMap& map);
};

// While one lives, the bound actions that are read wait in it to be checked against what their targets take, which the
// reader does once all the targets are read; a document's reading holds one. Without one an action is checked at once.
class BoundActionChecks {
 public:
  struct Waiting {
    BoundAction action;
    std::string field;  // where content bound it
  };

  BoundActionChecks();
  ~BoundActionChecks();
  BoundActionChecks(const BoundActionChecks&) = delete;
  BoundActionChecks& operator=(const BoundActionChecks&) = delete;

  static void Add(Waiting waiting);
  std::vector<Waiting> Take() { return std::exchange(_waiting, {}); }
  // Throws ContentError, naming the field, where the target turns the argument down.
  static void Check(const Waiting& waiting);

 private:
  std::vector<Waiting> _waiting;
  BoundActionChecks* _outer;
};

// An event that content can bind actions to. They run first; listeners added in code are kept apart from them.
class ActionEvent : public Event<> {
 public:
  void Dispatch() const;
  bool HasActions() const { return !_actions.empty(); }

 private:
  friend struct Codec<ActionEvent>;

  std::vector<BoundAction> _actions;
};

template <>
struct Codec<ActionEvent> {
  static void Read(ActionEvent& event, const Reader& reader);
  static void Copy(ActionEvent& to, const ActionEvent& from, const CopyMap& map);
  static bool IsEmpty(const ActionEvent& event) { return !event.HasActions(); }
};

}  // namespace engine
