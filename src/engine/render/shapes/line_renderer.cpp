/*
 * Turns a list of points into a stroke of varying width and colour. PaintPath measures the path,
 * looks up the curve and the gradient at each point's share of the length, and hands the result to
 * PaintStroke. LineRenderer brings its points into the world first, and its bounds are widened to
 * hold the stroke.
 */
#include "engine/render/shapes/line_renderer.h"

#include "engine/content/type.h"
#include "engine/render/shapes/stroke.h"

namespace engine {

void PathRenderer::Describe(Type<PathRenderer>& type) {
  type.Base<Renderer>()
      .Field("width", &PathRenderer::width)
      .Field("widthCurve", &PathRenderer::widthCurve)
      .Field("color", &PathRenderer::color)
      .Field("gradient", &PathRenderer::gradient)
      .Field("roundCaps", &PathRenderer::roundCaps)
      .Field("tileLength", &PathRenderer::tileLength)
      .Field("upright", &PathRenderer::upright);
}

void PathRenderer::PaintPath(Painter& painter, std::span<const Vec3> path, bool closed, float from, float to) const {
  if (path.size() < 2) return;
  std::vector<StrokePoint> stroke = MeasuredStroke(path);
  const float length = stroke.back().along;
  for (StrokePoint& point : stroke) {
    // The share must be taken before `along` is overwritten below with a texture coordinate. On a
    // path of length 4, a point at 1 has the share 0.25; a tileLength of 0.5 makes its `along` 2,
    // and a tileLength of 0 makes it 0.25.
    const float share = InverseLerp(0, length, point.along);
    const float t = Lerp(from, to, share);
    point.width = widthCurve.keys.empty() ? width : width * widthCurve.Evaluate(t);
    point.color = gradient.Evaluate(t);
    point.along = tileLength > 0 ? point.along / tileLength : share;
  }
  PaintStroke(
      painter, {.material = material.Get(), .tint = color}, stroke,
      {.closed = closed, .roundCaps = roundCaps, .uv = material ? material->Uv() : kWholeTexture, .upright = upright});
}

Rect PathRenderer::Widened(const Rect& pathBounds) const {
  // Starting at 1 means that low keys never shrink the box. A width of 0.1 with keys 0.5 and 3
  // widens it by 0.3 on each side.
  float widest = 1;
  for (const Curve::Key& key : widthCurve.keys) widest = std::max(widest, key.value);
  return {pathBounds.min - width * widest, pathBounds.max + width * widest};  // a mitre reaches a whole width
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<PathRenderer>()
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("loop", &LineRenderer::loop);
}
ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Draw(Painter& painter) {
  std::vector<Vec3> path = points;
  if (!worldSpace) std::ranges::transform(path, path.begin(), [&](Vec3 point) { return Owner().ToWorld(point); });
  // Repeating the first point makes the closing side count in the measured length.
  if (loop && !path.empty()) path.push_back(path.front());
  PaintPath(painter, path, loop);
}

Rect LineRenderer::WorldBounds() const {
  // Widening comes after the transform, because the width is in world units and must not be scaled
  // with the object.
  return Widened(worldSpace ? BoxAround(points) : Transformed(BoxAround(points), Owner().WorldMatrix()));
}

// Points in world space need not lie near the object, so the first of them gives the depth.
float LineRenderer::Depth() const { return worldSpace && !points.empty() ? points.front().z : Renderer::Depth(); }

}  // namespace engine
