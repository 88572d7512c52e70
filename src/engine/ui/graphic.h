#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

// A component that works on its object's box.
class UiComponent : public Component {
 public:
  RectTransform& Box() const;

 private:
  mutable Ref<RectTransform> _box;
};

// What a canvas draws in a box, and what a finger can hit there, however transparent it is.
class Graphic : public UiComponent {
 public:
  static void Describe(Type<Graphic>& type);

  // The painter is set to the object's own space. `tint` holds the groups' alpha and the controls' shading.
  virtual void Draw(Painter& painter, Color tint) = 0;

  Color color;
  bool tappable = true;
};

// Fades or locks everything under it.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;   // whether controls answer
  bool blocksTouches = true;  // otherwise fingers reach through to what lies behind
};

// Shows and lets fingers hit its children only within its box.
class UiMask final : public UiComponent {
 public:
  static void Describe(Type<UiMask>& type);

  bool useGraphic = false;  // cuts to the shape of the object's graphic; a plain box is cheaper
  bool showGraphic = true;
};

}  // namespace engine
