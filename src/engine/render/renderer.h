#pragma once

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sorting.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Anything that cameras draw. A subclass that overrides OnEnable or OnDisable calls the base's too.
class Renderer : public Sorted {
 public:
  // sortingLayer, sortingOrder, maskInteraction and material; a subclass takes them over with Base<Renderer>().
  static void Describe(Type<Renderer>& type);

  // Hands this frame's triangles to the painter. Runs once for each camera that sees it, and changes no game state.
  virtual void Draw(Painter& painter) = 0;
  // A box around all that Draw paints, and its z, for culling, sorting and the visibility callbacks.
  virtual Rect WorldBounds() const = 0;
  virtual float Depth() const { return Owner().Position().z; }
  // An overlay is drawn over all cameras, in pixels from the screen's bottom left. It is never culled or photographed.
  virtual bool IsOverlay() const { return false; }

  // Whether a camera saw it at the end of the last frame, drawn or not.
  bool IsVisible() const { return _visible; }

  // Turns `material` into a copy that no other renderer shares, the first time.
  Material& OwnMaterial();

  MaskInteraction maskInteraction = MaskInteraction::None;
  Asset<Material> material;  // perhaps shared; none for ordinary blending

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void UpdateVisibility();

  void SetVisible(bool visible);

  Asset<Material> _ownMaterial;
  std::size_t _place = 0;  // in the list of enabled renderers
  bool _visible = false;
};

// The box around a transformed rectangle.
Rect Transformed(const Rect& area, const Mat4& transform);

// The box around some points, in x and y.
template <class Point>
Rect BoxAround(const std::vector<Point>& points) {
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  for (const Point& point : points) box = box.Including(Vec2(point));
  return box;
}

// The runtime's step, before drawing: sends OnBecameVisible and OnBecameInvisible.
void UpdateVisibility();

}  // namespace engine
