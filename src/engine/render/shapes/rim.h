#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

// Smooths the outline of a set of triangles with a band, one pixel wide, that fades out.
class Rim final {
 public:
  // Paints the triangles and their rim. The outline is worked out again only when the indices have changed.
  void PaintSmooth(Painter& painter, const Paint& paint, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices);

 private:
  void FindOutline(std::span<const uint32_t> indices);

  std::vector<uint32_t> _indices;
  std::vector<std::array<uint32_t, 3>> _outline;  // each edge's ends, and its triangle's third corner
};

}  // namespace engine
