#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shapes/rim.h"

namespace engine {

// Triangles in an object's own space. Change the lists at will: they are read afresh for every picture.
class Mesh final : public Resource {
 public:
  static void Describe(Type<Mesh>& type);
  static Asset<Mesh> Quad(const Rect& area);

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;            // one for each vertex, or none
  std::vector<Color> colors;        // the same
  std::vector<uint32_t> triangles;  // three indexes each
};

// Shows a mesh, from both sides, with its material's texture.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;

  // The texture coordinates at which the ray's line meets the mesh.
  std::optional<Vec2> UvAt(const Ray& ray) const;

  Asset<Mesh> mesh;
  Color color;
  bool smoothEdges = true;  // switch it off where see-through meshes meet, or the seam shows

 private:
  Vec2 UvOf(size_t vertex) const { return vertex < mesh->uvs.size() ? mesh->uvs[vertex] : Vec2(0); }

  Rim _rim;
};

}  // namespace engine
