/*
 * Moves objects along with a target. A follower whose target has a LinkPosition registers there
 * and is moved by it; otherwise it moves itself in OnFrame. Either way Follow leads through
 * UpdatePosition to MoveTo, which passes the movement on down the chain.
 */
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
  // An axis that does not follow keeps its current value.
  Owner().SetPosition(Vec2(x ? position.x : own.x, y ? position.y : own.y));
  UpdateSubscribes();
}

void LinkPosition::UpdateSubscribes() {
  // Empty references have to go before the loop, which dereferences each one.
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
  // Here `_offset` is a starting position, not a distance. With a share of 0.5, a target going
  // from 10 to 14 moves this from 3 to 5.
  _offset = Owner().Position2D();
  if (target) _tOffset = target->Position2D();
}

void LinkPositionParallax::UpdatePosition() { MoveTo(_offset + Shift()); }

}  // namespace Game::Reusable::LinkPos
