#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct StrokePoint {
  Vec3 position;
  float width = 1;
  Color color;
  float along = 0;  // the texture's u here, as a fraction of the style's `uv`
};

struct StrokeStyle {
  bool closed = false;  // the last point then repeats the first
  bool roundCaps = false;
  bool levelEnds = false;   // the ends are cut upright
  float spread = 0;         // pixels added to the width
  float shift = 0;          // moves the band to the left of its path (up, for a path that runs toward +x)
  Rect uv = kWholeTexture;  // its top lies on the path's left
  bool upright = false;     // or on its upper side, whichever way the path runs
};

// A stroke through those points, each with its distance from the start as `along`.
std::vector<StrokePoint> MeasuredStroke(std::span<const Vec3> points);

// Paints a band along a path in the xy plane, with rounded corners and smooth edges.
void PaintStroke(Painter& painter, const Paint& paint, std::span<const StrokePoint> path, const StrokeStyle& style);

}  // namespace engine
