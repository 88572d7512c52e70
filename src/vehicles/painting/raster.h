#pragma once

#include <cstdlib>

#include "engine/core/math.h"
#include "engine/render/image.h"

// The painting engine's arithmetic on plain pictures. Paint never changes a pixel's alpha, and never touches a pixel
// whose alpha is 0: that is how it stays on the body.
namespace raster {

using Point = glm::ivec2;

// Where a block lies when it is stamped at a point.
inline engine::PixelRect Footprint(const engine::Image& block, Point at) {
  return {at.x - block.width / 2, at.y - block.height / 2, block.width, block.height};
}

// Moves each pixel under the block toward the block's colour by 0.004 of the way for each unit of the block's alpha,
// dropping fractions. What falls outside the canvas is cut off.
void Stamp(engine::Image& canvas, const engine::Image& block, Point at);

// A block twice the radius across.
engine::Image Disc(int radius, engine::Color32 color);

// Gives every pixel of the block that colour, but not its alpha.
void Recolor(engine::Image& block, engine::Color32 color);

// Gives the block's visible pixels those of a tile that is repeated from the canvas's origin, for a stamp at that
// point.
void FillFromTile(engine::Image& block, const engine::Image& tile, Point at);

// Makes transparent the canvas's border, and all that joins it through the transparent parts of `shape`, which is of
// the same size. It takes four sweeps and is no flood fill: a winding inlet stays as it is.
void CutOutside(engine::Image& canvas, const engine::Image& shape);

// Walks a line pixel by pixel, and calls `visit(Point)` at every `stride`-th, the start being the first.
template <class Visit>
void WalkLine(Point from, Point to, int stride, Visit visit) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const Point step(from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1);
  for (int error = dx - dy, count = 1;; ++count) {
    if (count % stride == 0) visit(from);
    if (from == to) return;
    const int doubled = 2 * error;
    if (doubled > -dy) {
      error -= dy;
      from.x += step.x;
    }
    if (doubled < dx) {
      error += dx;
      from.y += step.y;
    }
  }
}

}  // namespace raster
