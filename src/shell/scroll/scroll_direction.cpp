/*
 * Reads and writes one number of an object's pose, in world or local space: the coordinate that
 * _axis picks or, when _axis is empty, the turn about z. The setters change one component of the
 * whole vector and write it back.
 */
#include "shell/scroll/scroll_direction.h"

namespace OrvelCore::Scroll {
namespace {

engine::Vec3 With(engine::Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

engine::Vec3 Flat(engine::Vec3 position) { return With(position, 2, 0); }

}  // namespace

float ScrollDirection::Place(const engine::Object& object) const {
  return _axis ? object.Position()[*_axis] : ClampAngle(object.Angle());
}

void ScrollDirection::SetPlace(engine::Object& object, float place) const {
  // Flat also puts the object at z 0, whatever its depth was.
  if (_axis) return object.SetPosition(Flat(With(object.Position(), *_axis, place)));
  object.SetEuler(With(object.Euler(), 2, place));
}

float ScrollDirection::LocalPlace(const engine::Object& object) const {
  return _axis ? object.LocalPosition()[*_axis] : ClampAngle(object.LocalAngle());
}

void ScrollDirection::SetLocalPlace(engine::Object& object, float place) const {
  if (_axis) return object.SetLocalPosition(Flat(With(object.LocalPosition(), *_axis, place)));
  object.SetLocalEuler(With(object.LocalEuler(), 2, place));
}

ScrollDirection::Span ScrollDirection::SpanOf(const Objects& objects) const {
  // Both ends start at 0, so places 3 and 5 give 0 to 5.
  Span span;
  for (const auto& object : objects) {
    const float place = Place(*object);
    span = {std::min(span.low, place), std::max(span.high, place)};
  }
  return span;
}

}  // namespace OrvelCore::Scroll
