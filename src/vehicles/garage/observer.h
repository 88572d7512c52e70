#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Kivo::Common::Interfaces {

// One of a group of choices: the tools with the sponge, or the swatches. A group is all that share a parent object.
class IObserver {
 public:
  virtual void Notify() = 0;  // a choice has been made: show as not chosen

 protected:
  ~IObserver() = default;
};

inline void NotifyGroupOf(const engine::Component& chosen) {
  for (const engine::Ref<IObserver>& each : chosen.Owner().Parent()->GetAllInChildren<IObserver>()) each->Notify();
}

// How a choice is marked, unless the scene says otherwise.
inline constexpr engine::Color kChosenColor{253 / 255.f, 1, 118 / 255.f, 1};
inline constexpr engine::Color kNotChosenColor{0, 0, 0, 0.39f};
inline constexpr float kChosenTilt = 30;  // degrees

}  // namespace Kivo::Common::Interfaces
