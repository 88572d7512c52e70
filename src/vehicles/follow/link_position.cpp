#include "vehicles/follow/link_position.h"

namespace Game::Reusable::LinkPos {

using engine::Vec2;

void LinkPosition::Describe(engine::Type<LinkPosition>& type) {
  type.Field("target", &LinkPosition::target).Field("x", &LinkPosition::x).Field("y", &LinkPosition::y);
}
ENGINE_COMPONENT(LinkPosition);

void LinkPosition::OnCreate() {
  if (!IsEnabled() || !target) return;
  if (const auto leader = target->Get<LinkPosition>()) {
    leader->subscribes.emplace_back(this);
    _subscribed = true;
  }
  _offset = Owner().Position2D() - target->Position2D();
}

void LinkPosition::OnFrame() {
  if (!_subscribed) Follow();
}

void LinkPosition::Follow() {
  if (target && (x || y)) UpdatePosition();
}

void LinkPosition::UpdatePosition() { MoveTo(target->Position2D() + _offset); }

void LinkPosition::MoveTo(Vec2 position) {
  const Vec2 own = Owner().Position2D();
  Owner().SetPosition(Vec2(x ? position.x : own.x, y ? position.y : own.y));
  UpdateSubscribes();
}

void LinkPosition::UpdateSubscribes() {
  std::erase(subscribes, nullptr);
  for (const engine::Ref<LinkPosition>& follower : subscribes) {
    if (follower->IsActiveAndEnabled()) follower->Follow();
  }
}

void LinkPositionParallax::Describe(engine::Type<LinkPositionParallax>& type) {
  type.Base<LinkPosition>()
      .Field("xValue", &LinkPositionParallax::xValue)
      .Field("yValue", &LinkPositionParallax::yValue);
}
ENGINE_COMPONENT(LinkPositionParallax);

void LinkPositionParallax::OnStart() {
  _offset = Owner().Position2D();
  if (target) _tOffset = target->Position2D();
}

void LinkPositionParallax::UpdatePosition() { MoveTo(_offset + Shift()); }

// Parallax that stands at its authored x just as the target, coming from x = 0, passes it.
class LinkPositionParallaxFrontIslands final : public LinkPositionParallax {
  void UpdatePosition() override { MoveTo(Vec2(_offset.x * (1 - xValue), _offset.y) + Shift()); }
};
ENGINE_COMPONENT(LinkPositionParallaxFrontIslands);

// Trails behind its target.
class LinkPositionSmooth final : public LinkPosition {
 public:
  static void Describe(engine::Type<LinkPositionSmooth>& type) {
    type.Base<LinkPosition>().Field("xValue", &LinkPositionSmooth::xValue).Field("yValue", &LinkPositionSmooth::yValue);
  }

 private:
  void OnStart() override {
    if (target) _offset = Owner().Position2D() - target->Position2D();
  }
  void UpdatePosition() override {
    const Vec2 goal = target->Position2D() + _offset;
    const Vec2 own = Owner().Position2D();
    MoveTo({engine::Lerp(goal.x, own.x, xValue), engine::Lerp(goal.y, own.y, yValue)});
  }

  float xValue = 0.5f;  // the share of the way that is left after each frame
  float yValue = 0.5f;
};
ENGINE_COMPONENT(LinkPositionSmooth);

}  // namespace Game::Reusable::LinkPos
