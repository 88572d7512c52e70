/*
 * Draws a quadratic curve from the island's post to the tied object, rebuilt each late frame so
 * that it follows both ends.
 */
#include "boats/islands/island_rope.h"

namespace Game::Games::Boats {

using engine::Lerp;
using engine::Vec3;

void IslandRope::Describe(engine::Type<IslandRope>& type) {
  type.Field("_count", &IslandRope::_count).Field("_offset", &IslandRope::_offset);
}
ENGINE_COMPONENT(IslandRope);

void IslandRope::OnCreate() {
  // OnLateFrame divides by _count - 1, so one point would divide by zero.
  _count = std::max(_count, 2);
  _rope = Get<engine::LineRenderer>();
  _rope->worldSpace = true;
  _rope->points.resize(_count);
}

void IslandRope::TieTo(engine::Ref<engine::Object> point) {
  target = point;
  Owner().SetActive(bool(target));
}

void IslandRope::OnLateFrame() {
  _rope->SetEnabled(bool(target));
  if (!target) return;
  const Vec3 post = Owner().Position();
  const Vec3 boat = target->Position();
  // The curve reaches half of the offset at its middle: -0.5 sags by 0.25.
  const Vec3 control{(post.x + boat.x) / 2, (post.y + boat.y) / 2 + _offset, post.z};
  for (int i = 0; i < _count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(_count - 1);
    _rope->points[i] = Lerp(Lerp(post, control, t), Lerp(control, boat, t), t);
  }
}

}  // namespace Game::Games::Boats
