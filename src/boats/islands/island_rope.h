#pragma once

#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"

namespace Game::Games::Boats {

// The line that sags from an island's post to the boat.
class IslandRope final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandRope>& type);

  // Shows it, or with nothing hides it.
  void TieTo(engine::Ref<engine::Object> point);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  int _count = 5;         // points of the line
  float _offset = -0.5f;  // of the curve's control point, from the middle

  engine::Ref<engine::Object> target;
  engine::Ref<engine::LineRenderer> _rope;
};

}  // namespace Game::Games::Boats
