#pragma once

#include <deque>

#include "engine/render/shapes/line_renderer.h"

namespace engine {

// A line along the way that its object has come. Its start is at the object, and its end fades away.
class TrailRenderer final : public PathRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;

  void Clear() { _marks.clear(); }
  int PointCount() const { return static_cast<int>(_marks.size()); }

  float time = 1;  // seconds that a point lasts; may be infinite
  float minVertexDistance = 0.1f;
  bool emitting = true;  // while it is off, the trail has a gap

 private:
  struct Mark {
    Vec3 position;
    float laidAt;
    bool afterGap;
  };

  void OnLateFrame() override;
  void OnDisable() override;

  std::deque<Mark> _marks;  // the newest first
  Rect _bounds;
  bool _wasEmitting = false;
};

}  // namespace engine
