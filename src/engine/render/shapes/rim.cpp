/*
 * Paints the triangles, then a second batch of quads along their outline whose outer side has zero
 * alpha. The outline comes from the indices alone, so vertices may move without a new search.
 */
#include "engine/render/shapes/rim.h"

#include <map>

namespace engine {

void Rim::PaintSmooth(Painter& painter, const Paint& paint, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices) {
  if (vertices.empty()) return;
  if (!std::ranges::equal(indices, _indices)) FindOutline(indices);

  // The inside apart from the rim, so that it may be drawn without blending.
  painter.Triangles(paint, vertices, indices);
  std::vector<Vertex> band;
  std::vector<uint32_t> bandIndices;
  const float pixel = painter.PixelSpan(vertices.front().position);
  for (const auto& [from, to, inner] : _outline) {
    if (std::max({from, to, inner}) >= vertices.size()) continue;
    const Vec2 along = Normalized(Vec2(vertices[to].position - vertices[from].position));
    Vec2 outward(along.y, -along.x);
    // Points away from the third corner, whichever way the triangle winds: for an edge from (0, 0)
    // to (1, 0) with that corner at (0, 1), this gives (0, -1) times the pixel.
    outward *= -Sign(glm::dot(outward, Vec2(vertices[inner].position - vertices[from].position))) * pixel;

    const auto first = static_cast<uint32_t>(band.size());
    band.insert(band.end(), {vertices[from], vertices[to]});
    for (Vertex faded : {vertices[from], vertices[to]}) {
      faded.position += Vec3(outward, 0);
      faded.color.a = 0;
      band.push_back(faded);
    }
    bandIndices.insert(bandIndices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
  }
  painter.Triangles(paint, band, bandIndices);
}

void Rim::FindOutline(std::span<const uint32_t> indices) {
  _indices.assign(indices.begin(), indices.end());

  // An edge that two triangles share is inside.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> unshared;
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const std::pair<uint32_t, uint32_t> edge = std::minmax(indices[i + corner], indices[i + (corner + 1) % 3]);
      // The first triangle to use an edge stores it and the second erases it: 0 1 2 and 0 2 3
      // cancel (0, 2) and leave four edges. The ends are ordered because neighbours may name them
      // in opposite directions.
      if (!unshared.erase(edge)) unshared[edge] = indices[i + (corner + 2) % 3];
    }
  }
  _outline.clear();
  for (const auto& [edge, inner] : unshared) _outline.push_back({edge.first, edge.second, inner});
}

}  // namespace engine
