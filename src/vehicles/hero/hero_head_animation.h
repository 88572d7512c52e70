#pragma once

#include "engine/content/type.h"
#include "engine/ui/pointer/pointer_event.h"

// Each game's hero, as its head sees it.
class ITicklishHero {
 public:
  virtual ~ITicklishHero() = default;
  // A cough or a sneeze. A brush that passes over the head again lets one that is under way run on; a tap answers at
  // once, with the other.
  virtual void PlayOnPaintAnim(bool tapped) = 0;
};

// The garage, as the hero's head sees it.
class IDepartmentDisplay {
 public:
  virtual ~IDepartmentDisplay() = default;
  virtual int CurrentDepartmentIndex() const = 0;
};

// Makes the hero cough or sneeze when the child paints over its head, or taps it anywhere in the garage.
class HeroHeadAnimation final : public engine::Component, public engine::IClickHandler, public engine::IHoverHandler {
 public:
  static void Describe(engine::Type<HeroHeadAnimation>& type);

  void EnableHeadAnimation() { canPlayAnimation = true; }
  void DisableHeadAnimation() { canPlayAnimation = false; }

  void OnPointerClick(const engine::PointerEvent&) override { Tickle(true); }
  void OnPointerEnter(const engine::PointerEvent&) override { Tickle(false); }

  static inline engine::Ref<IDepartmentDisplay> garage;  // set by the garage; empty outside one
  bool canPlayAnimation = true;

 private:
  void Tickle(bool tapped);
};
