#pragma once

#include "engine/engine.h"

namespace OrvelCore::Scroll {

enum class ScrollType { Horizontal, Vertical };

// The index of the type's coordinate in a vector.
constexpr int AxisOf(ScrollType type) { return static_cast<int>(type); }

using Objects = std::vector<engine::Ref<engine::Object>>;

// Turns an object's pose into one number, which is 0 at the scroll's centre: units along a row, or degrees round a
// wheel. Everything else about a scroll is the same for both.
class ScrollDirection {
 public:
  explicit ScrollDirection(ScrollType type) : _axis(AxisOf(type)) {}
  static ScrollDirection Round() { return {}; }

  static float ClampAngle(float degrees) { return engine::DeltaAngle(0, degrees); }

  float Place(const engine::Object& object) const;
  void SetPlace(engine::Object& object, float place) const;
  float LocalPlace(const engine::Object& object) const;
  void SetLocalPlace(engine::Object& object, float place) const;

  struct Span {
    float low = 0;
    float high = 0;
  };
  Span SpanOf(const Objects& objects) const;  // of their places and 0

 private:
  ScrollDirection() = default;

  std::optional<int> _axis;  // none on a wheel
};

}  // namespace OrvelCore::Scroll
