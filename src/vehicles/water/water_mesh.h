#pragma once

#include <vector>

#include "engine/engine.h"

namespace Kivo::Water {

// The shape of a body of water in its object's coordinates: four edges, and a surface made of evenly spaced columns.
class WaterMesh final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterMesh>& type);

  float Width() const { return std::abs(right - left); }
  float Height() const { return std::abs(top - bottom); }

  // Lays the columns out between the edges, level with the top, and fits the object's trigger around them.
  void Build();

  float top = 0;  // the water line
  float bottom = -3;
  float left = -5;
  float right = 5;
  float segmentsPerUnit = 3;
  float colliderHeightOffset = 0.5f;  // how far the trigger reaches above the water line

  std::vector<engine::Vec2> surface;  // the top of each column, from the left; at least two once built
};

}  // namespace Kivo::Water
