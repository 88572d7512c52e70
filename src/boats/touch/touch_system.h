#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "services/touch/click_test.h"
#include "services/touch/drag_touchable.h"

namespace Game::Reusable::Touchable {

// Gives each finger the thing it means (CollidersUnderFinger), and leads that thing until the finger lifts. A finger
// that is refused, a palm or one on something that cannot be dragged, takes nothing; the others go on as they were.
// One finger at a time leads a thing: another that comes down on it meanwhile waits, and takes it up where it is once
// the first has let go.
class TouchSystem final : public engine::Component, public IDragTouchSystem {
 public:
  static void Describe(engine::Type<TouchSystem>& type);

  static inline engine::Ref<TouchSystem> instance;

  engine::LayerMask TouchMask() const override { return touchMask; }

  bool IsActive = true;

 private:
  struct Fingered {
    engine::Ref<IDragTouchable> Obj;
    int FingerId = 0;
    ClickTest click;
    bool waits = false;  // for the finger that leads its thing
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  std::vector<engine::Ref<engine::Collider>> CollidersUnder(const engine::Touch& touch) const;
  void Grab(const engine::Touch& touch);
  void Move(const engine::Touch& touch);
  void Lift(const engine::Touch& touch);
  void Lead(Fingered& finger, engine::Vec2 position);

  engine::LayerMask touchMask;
  float touchRadiusFilter = 100;  // pixels
  std::vector<Fingered> fingereds;
};

}  // namespace Game::Reusable::Touchable
