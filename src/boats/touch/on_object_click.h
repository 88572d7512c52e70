#pragma once

#include "engine/engine.h"
#include "services/touch/drag_touchable.h"

namespace Game::Games::Boats {

// Something to tap that does not get in the way of sailing: a finger that stays on it is handed to the sea.
class OnObjectClick final : public engine::Component, public Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<OnObjectClick>& type);

  void AddClickEvent(engine::Listener<> action);

  void OnTouchBegan(engine::Vec2 point, int touchId) override;
  void OnTouchMoved(engine::Vec2 point, int touchId) override;
  void OnTouchEnded(engine::Vec2 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() const override { return Component::IsEnabled(); }

 private:
  engine::ActionEvent _onClick;
  engine::RoutineHandle _handOver;
  bool _floatBegan = false;
};

}  // namespace Game::Games::Boats
