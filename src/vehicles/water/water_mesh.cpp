/*
 * Lays out the water's surface columns and its trigger from the four edges, and has to run again
 * whenever an edge moves.
 */
#include "vehicles/water/water_mesh.h"

#include "engine/physics/collider.h"

namespace Kivo::Water {

void WaterMesh::Describe(engine::Type<WaterMesh>& type) {
  type.Field("top", &WaterMesh::top)
      .Field("bottom", &WaterMesh::bottom)
      .Field("left", &WaterMesh::left)
      .Field("right", &WaterMesh::right)
      .Field("segmentsPerUnit", &WaterMesh::segmentsPerUnit)
      .Field("colliderHeightOffset", &WaterMesh::colliderHeightOffset);
}
ENGINE_COMPONENT(WaterMesh);

void WaterMesh::Build() {
  constexpr float kSliver = 0.05f;  // of a segment; a last one narrower than this joins its neighbour
  // A width of 10 at 3 per unit gives 30 segments and so 31 columns. A width of 10.01 also gives
  // 30, the last slightly wider.
  const int segments = std::max(1, static_cast<int>(std::ceil(Width() * segmentsPerUnit - kSliver)));
  surface = {{left, top}};
  for (int i = 1; i < segments; ++i) surface.emplace_back(left + static_cast<float>(i) / segmentsPerUnit, top);
  // Placed on the edge itself, whatever the spacing.
  surface.emplace_back(left + Width(), top);

  const engine::Vec2 size{Width(), Height() + colliderHeightOffset};
  auto& trigger = Owner().GetOrAdd<engine::BoxCollider>();
  trigger.SetTrigger(true);
  trigger.SetSize(size);
  trigger.SetOffset(engine::Vec2(left, bottom) + size / 2.f);
}

}  // namespace Kivo::Water
