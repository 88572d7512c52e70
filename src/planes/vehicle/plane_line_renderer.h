#pragma once

#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Planes::Outdoor {

// A line's width ignores its object's scale, so whatever scales the plane tells this too: each of the plane's trails
// has one. The line is optional.
class PlaneLineRenderer final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneLineRenderer>& type);

  void IncreaseLineRenderer() { SetWidth(_pointWidthMultiplier); }
  void ResetLineRenderer() { SetWidth(_initialWidthMultiplier); }
  void TweenWidth(float scale, float duration);
  void TweenResetWidth(float duration) { TweenWidth(_initialWidthMultiplier, duration); }

 private:
  void OnCreate() override;
  void OnDisable() override { _tweener.Kill(); }
  void SetWidth(float width);

  engine::Ref<engine::PathRenderer> _lineRenderer;  // a line or a trail
  float _pointWidthMultiplier = 1;
  float _initialWidthMultiplier = 1;
  engine::Tween _tweener;
};

}  // namespace Kivo::Planes::Outdoor
