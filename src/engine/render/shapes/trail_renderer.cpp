/*
 * Lays marks at the front of a list as the object moves and drops old ones from its back, late in
 * each frame. Drawing works on a copy, to which it adds the object's present place, and paints
 * each unbroken run as a path of its own. The bounds grow with each mark and are rebuilt when
 * marks go.
 */
#include "engine/render/shapes/trail_renderer.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<PathRenderer>()
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Action("Clear", &TrailRenderer::Clear);
}
ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::OnLateFrame() {
  const Vec3 here = Owner().Position();
  const bool resumes = !_wasEmitting || _marks.empty();
  if (emitting && (resumes || Distance(here, _marks.front().position) >= minVertexDistance)) {
    _bounds = _marks.empty() ? Rect{here, here} : _bounds.Including(Vec2(here));
    _marks.push_front({here, Time(), resumes});
  }
  _wasEmitting = emitting;

  // The oldest point outstays its time until its neighbour is due, so that the end can shrink smoothly toward that.
  const size_t before = _marks.size();
  // Tests the oldest mark but one, or the only one left. With a time of 1 and marks laid at 3.8
  // and 4.1, the older goes after 5.1, not 4.8.
  while (!_marks.empty() && _marks[_marks.size() - std::min<size_t>(2, _marks.size())].laidAt < Time() - time)
    _marks.pop_back();
  if (_marks.size() == before) return;
  _bounds = {here, here};
  for (const Mark& mark : _marks) _bounds = _bounds.Including(Vec2(mark.position));
}

void TrailRenderer::OnDisable() {
  PathRenderer::OnDisable();
  Clear();
}

void TrailRenderer::Draw(Painter& painter) {
  if (_marks.empty()) return;
  std::vector<Mark> marks(_marks.begin(), _marks.end());
  // Just after emitting is switched on, no mark has closed the gap yet, and this point would draw
  // a line across it.
  if (emitting && _wasEmitting) marks.insert(marks.begin(), {Owner().Position(), Time(), false});
  if (marks.size() < 2) return;
  Mark& last = marks.back();
  const Mark& lastButOne = marks[marks.size() - 2];
  last.position = Lerp(last.position, lastButOne.position, InverseLerp(last.laidAt, lastButOne.laidAt, Time() - time));

  // Each unbroken run takes the part of the curve and the gradient that its points have of all the points.
  const auto share = [&](size_t index) { return static_cast<float>(index) / static_cast<float>(marks.size() - 1); };
  std::vector<Vec3> run;
  for (size_t i = 0; i < marks.size(); ++i) {
    run.push_back(marks[i].position);
    // Marks run from new to old, so the one laid after a gap is the last of its run. With 5 marks
    // and a gap after index 1, the runs take 0 to 0.25 and 0.5 to 1.
    if (!marks[i].afterGap && i + 1 < marks.size()) continue;
    PaintPath(painter, run, false, share(i + 1 - run.size()), share(i));
    run.clear();
  }
}

Rect TrailRenderer::WorldBounds() const {
  const Vec2 here = Owner().Position2D();
  return Widened(_marks.empty() ? Rect{here, here} : _bounds.Including(here));
}

}  // namespace engine
