#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

// The looks that lines and trails share. Their texture is their material's.
class PathRenderer : public Renderer {
 public:
  static void Describe(Type<PathRenderer>& type);

  void SetColors(Color start, Color end) { gradient = {{{0, start}, {1, end}}}; }

  float width = 0.1f;  // world units, whatever the object's scale
  Curve widthCurve;    // multiplies the width, from 0 at the start to 1 at the end
  Color color;
  Gradient gradient;  // multiplies the colour likewise
  bool roundCaps = true;
  float tileLength = 0;  // the texture repeats every so many units; at 0 it is stretched over the whole
  bool upright = false;  // the texture's top stays on the path's upper side, whichever way it runs

 protected:
  // Both take points in the world. The path covers the part from `from` to `to` of the curve and the gradient.
  void PaintPath(Painter& painter, std::span<const Vec3> path, bool closed, float from = 0, float to = 1) const;
  Rect Widened(const Rect& pathBounds) const;
};

class LineRenderer final : public PathRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;
  float Depth() const override;

  std::vector<Vec3> points;
  bool worldSpace = false;
  bool loop = false;
};

}  // namespace engine
