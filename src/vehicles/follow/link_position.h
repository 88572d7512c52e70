#pragma once

#include <vector>

#include "engine/engine.h"

namespace Game::Reusable::LinkPos {

// Keeps its object at the distance from `target` that it had at creation. When the target is a follower too, it moves
// this one right after itself, so a chain never lags by a frame.
class LinkPosition : public engine::Component {
 public:
  static void Describe(engine::Type<LinkPosition>& type);

  engine::Ref<engine::Object> target;
  bool x = true;  // the axes that follow
  bool y = true;

 protected:
  void OnCreate() override;
  virtual void UpdatePosition();

  // Goes there on the axes that follow, and takes its own followers along.
  void MoveTo(engine::Vec2 position);
  void UpdateSubscribes();

  engine::Vec2 _offset{0};

 private:
  void OnFrame() final;
  void Follow();

  std::vector<engine::Ref<LinkPosition>> subscribes;
  bool _subscribed = false;
};

// Moves by a share of the target's movement: the greater the share, the further away it seems.
class LinkPositionParallax : public LinkPosition {
 public:
  static void Describe(engine::Type<LinkPositionParallax>& type);

  float xValue = 0.5f;
  float yValue = 0.5f;

 protected:
  void OnStart() override;
  void UpdatePosition() override;

  engine::Vec2 Shift() const { return (target->Position2D() - _tOffset) * engine::Vec2(xValue, yValue); }

  engine::Vec2 _tOffset{0};  // where the target was when this stood at `_offset`
};

}  // namespace Game::Reusable::LinkPos
