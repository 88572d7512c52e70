#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The enabled components of one kind, for a module that steps them at its own point of the frame. A component joins
// in OnEnable, and drops out by itself once it is disabled or destroyed.
template <class T>
class Roster final {
 public:
  void Join(T& component) {
    if (_ids.insert(component.Id()).second) _members.emplace_back(component);
  }

  // In the order of joining, with those that join meanwhile.
  template <class Step>
  void ForEach(Step step) {
    for (std::size_t i = 0; i < _members.size(); ++i) {
      if (!IsPresent(_members[i])) continue;
      T& member = *_members[i];
      Guarded(&member, [&] { std::invoke(step, member); });
    }
    std::erase_if(_members, [this](const Ref<T>& member) { return !IsPresent(member) && _ids.erase(member.Id()); });
  }

 private:
  static bool IsPresent(const Ref<T>& member) { return member && member->IsActiveAndEnabled(); }

  std::vector<Ref<T>> _members;
  std::unordered_set<EntityId> _ids;
};

}  // namespace engine
