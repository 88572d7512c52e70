/*
 * Draws a mesh with its object's transform and finds which texture point a ray hits. Draw builds
 * painter vertices from the mesh's separate arrays and fits their texture coordinates into the
 * material's part of the texture. UvAt works on the mesh itself, in world space, and gives
 * coordinates before that fitting.
 */
#include "engine/render/shapes/mesh_renderer.h"

#include "engine/content/type.h"

namespace engine {

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("vertices", &Mesh::vertices)
      .Field("uvs", &Mesh::uvs)
      .Field("colors", &Mesh::colors)
      .Field("triangles", &Mesh::triangles);
}
ENGINE_RESOURCE(Mesh);

Asset<Mesh> Mesh::Quad(const Rect& area) {
  Asset<Mesh> mesh = MakeAsset<Mesh>();
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // The texture corners double as fractions of the area, so positions and coordinates share one
  // order: in an area from (1, 1) to (3, 2), the corner (1, 0) lands on (3, 1).
  for (Vec2 uv : mesh->uvs) mesh->vertices.emplace_back(area.min + area.Size() * uv, 0);
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("color", &MeshRenderer::color)
      .Field("smoothEdges", &MeshRenderer::smoothEdges);
}
ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(Painter& painter) {
  if (!mesh) return;
  const Rect uv = material ? material->Uv() : kWholeTexture;
  std::vector<Vertex> vertices(mesh->vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh->vertices[i], uv.min + uv.Size() * UvOf(i)};
    // Vertices beyond the end of the colours keep Vertex's opaque white, which leaves the tint as
    // it is.
    if (i < mesh->colors.size()) vertices[i].color = ToColor32(mesh->colors[i]);
  }

  painter.SetTransform(Owner().WorldMatrix());
  const Paint paint{.material = material.Get(), .tint = color};
  if (smoothEdges) {
    _rim.PaintSmooth(painter, paint, vertices, mesh->triangles);
  } else {
    painter.Triangles(paint, vertices, mesh->triangles);
  }
}

Rect MeshRenderer::WorldBounds() const {
  return Transformed(mesh ? BoxAround(mesh->vertices) : Rect(), Owner().WorldMatrix());
}

std::optional<Vec2> MeshRenderer::UvAt(const Ray& ray) const {
  if (!mesh) return std::nullopt;
  // Triangles are tried in index order and the first one hit answers. One or two indices left over
  // at the end are ignored.
  for (size_t i = 0; i + 3 <= mesh->triangles.size(); i += 3) {
    const uint32_t a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
    if (std::max({a, b, c}) >= mesh->vertices.size()) continue;

    // Solves origin + t * direction = corner + x * side + y * otherSide.
    const Vec3 corner = Owner().ToWorld(mesh->vertices[a]);
    // The unknowns come out as (x, y, t). With the corner at the origin, sides (2, 0, 0) and (0,
    // 2, 0), and a ray from (1, 0.5, -5) along (0, 0, 1), the hit is (0.5, 0.25, 5).
    const glm::mat3 axes(Owner().ToWorld(mesh->vertices[b]) - corner, Owner().ToWorld(mesh->vertices[c]) - corner,
                         -ray.direction);
    // The ray runs parallel to the triangle, or the triangle has no area, so there is no inverse.
    if (glm::determinant(axes) == 0) continue;
    const Vec3 hit = glm::inverse(axes) * (ray.origin - corner);
    constexpr float kSlack = 1e-5f;  // so that no ray slips between two triangles
    if (hit.x >= -kSlack && hit.y >= -kSlack && hit.x + hit.y <= 1 + kSlack) {
      // The two shares that place the hit along the sides blend the corners' coordinates in the
      // same way.
      return UvOf(a) + (UvOf(b) - UvOf(a)) * hit.x + (UvOf(c) - UvOf(a)) * hit.y;
    }
  }
  return std::nullopt;
}

}  // namespace engine
