/*
 * Feeds presses, moves and releases to the touch dispatcher and compares the calls its targets
 * receive, written as one string in order of arrival. Each test places colliders in front of a
 * camera, registers targets with a priority and plays a touch frame by frame. The last test uses
 * the same input to check the signals for activity and inactivity.
 */
#include "services/touch/touch_target_dispatcher.h"

#include "engine/input/input_feed.h"
#include "services/touch/drag_touchable.h"
#include "services/touch/player_activity.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vec2;

// Shared by all targets and listeners, so that the order of calls between different objects shows.
// The fixture clears it, and so does each reading through std::exchange.
std::string heard;

class Target final : public engine::Component, public ITouchTarget {
  // The comma operator notes the call first and then gives the answer: a target named Shy refuses
  // the touch.
  bool TouchBegan(Vec2, int) override { return Note("began"), Owner().Name() != "Shy"; }
  void TouchMoved(Vec2, int) override { Note("moved"); }
  void TouchEnded(Vec2, int) override { Note("ended"); }
  void TouchClick(Vec2, int) override { Note("click"); }
  void Note(const char* what) { heard += fmt::format("{}.{} ", Owner().Name(), what); }
};
ENGINE_COMPONENT(Target);

// Takes touches without noting them, so a touch that it wins leaves the log empty.
class Cargo final : public engine::Component, public Game::Reusable::Touchable::IDragTouchable {
  void OnTouchBegan(Vec2, int) override {}
  void OnTouchMoved(Vec2, int) override {}
  void OnTouchEnded(Vec2, int) override {}
  void OnClick() override {}
  // Both bases declare this method; the override ties the drag interface to the component's own
  // switch.
  bool IsEnabled() const override { return Component::IsEnabled(); }
};
ENGINE_COMPONENT(Cargo);

class TouchTest : public EngineTest {
 protected:
  TouchTest() {
    heard.clear();
    Build(R"({"name": "Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera"}, {"type": "TouchTargetDispatcher", "_touchMask": "all"}]})");
  }

  engine::Object& Place(const char* name, float z, const char* type) {
    // Doubled braces are literal ones to fmt. The camera stands at z = -10, so a smaller z is
    // nearer to it.
    return Build(fmt::format(R"({{"name": "{}", "position": [0, 0, {}], "components": [
        {{"type": "BoxCollider", "size": [8, 8]}}, {{"type": "{}"}}]}})",
                             name, z, type));
  }

  engine::Ref<Target> Register(const char* name, float z, int priority) {
    const engine::Ref<Target> target = Place(name, z, "Target").Get<Target>();
    TouchTargetDispatcher::Instance->AddTargetedDelegate(target, priority, false);
    return target;
  }

  // Plays a whole touch at the centre: a press held for the given frames, an optional move, a
  // release. Returns what was heard and empties the log.
  std::string Touch(int frames, std::optional<Vec2> moveTo = {}) {
    engine::FeedPress(0, kMiddle);
    RunFrames(frames);
    if (moveTo) {
      engine::FeedMove(0, *moveTo);
      RunFrames();
    }
    engine::FeedRelease(0);
    RunFrames();
    return std::exchange(heard, "");
  }

  const Vec2 kMiddle{640, 360};
};

TEST_F(TouchTest, TargetsAreOfferedNearestFirstAndServedByPriority) {
  Register("Near", -2, 10);
  Register("Shy", -1, 1);
  Register("Far", 0, 5);
  // Offers go by depth, with z at -2, -1 and 0. After that the lower priority number comes first,
  // so Far with 5 precedes Near with 10. Shy refused and hears no more, and the move rules out a
  // click.
  EXPECT_EQ(Touch(1, kMiddle + 100.f), "Near.began Shy.began Far.began Far.moved Near.moved Far.ended Near.ended ");
}

TEST_F(TouchTest, OnlyABriefTouchIsAClickAndDragObjectsComeFirst) {
  Register("Sea", 0, 1);
  EXPECT_EQ(Touch(8), "Sea.began Sea.ended Sea.click ");
  // One frame more than the touch above, and it no longer counts as a click.
  EXPECT_EQ(Touch(9), "Sea.began Sea.ended ");

  // Behind the Sea and not registered with the dispatcher, yet it takes the touch from it. Once
  // disabled, it lets touches through again.
  const engine::Ref<engine::Component> cargo = Place("Apple", 1, "Cargo").Get<Cargo>();
  EXPECT_EQ(Touch(1), "");
  cargo->SetEnabled(false);
  EXPECT_EQ(Touch(20), "Sea.began Sea.ended ");
}

TEST_F(TouchTest, AddingCancelsARemovalAndTheDestroyedAreNeverCalled) {
  const engine::Ref<Target> sea = Register("Sea", 0, 1);
  // Both calls fall in the same frame; the addition must win when the frame runs.
  TouchTargetDispatcher::Instance->RemoveDelegate(sea);
  TouchTargetDispatcher::Instance->AddTargetedDelegate(sea, 1, false);
  RunFrames();
  // The target goes while the finger is still down, so it hears neither the move nor the end.
  engine::Destroy(sea, 0.1f);
  EXPECT_EQ(Touch(20, kMiddle + 5.f), "Sea.began ");
}

// Each finger on a target is a tap or a drag by its own moves: a tap while another finger roams there is a tap, and a
// slide that lifts just after another finger comes down where it began is none.
TEST_F(TouchTest, EachFingerOnATargetTapsOrDragsOnItsOwn) {
  Register("Sea", 0, 1);
  const Vec2 far = kMiddle + Vec2(300, 0);
  struct Case {
    const char* name;
    std::vector<std::pair<engine::PointerId, std::optional<Vec2>>> steps;  // a press, a move, or a release (none)
    const char* heard;
  };
  // In the first case finger 2 lifts where it pressed and clicks, although finger 1 has moved away
  // in between. In the second, finger 1 ends without a click in spite of finger 2 waiting at its
  // starting point.
  const Case cases[] = {
      {"a tap while another finger roams",
       {{1, kMiddle}, {2, kMiddle}, {1, far}, {2, {}}, {1, {}}},
       "Sea.began Sea.began Sea.moved Sea.ended Sea.click Sea.ended "},
      {"a slide that lifts as another comes down",
       {{1, kMiddle}, {1, far}, {2, kMiddle}, {1, {}}, {2, {}}},
       "Sea.began Sea.moved Sea.began Sea.ended Sea.ended Sea.click "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A pointer's first point is its press and later ones are moves. Released pointers stay
    // listed, so a case can press each finger once.
    std::vector<engine::PointerId> down;
    for (const auto& [pointer, point] : each.steps) {
      if (!point) {
        engine::FeedRelease(pointer);
      } else if (std::ranges::find(down, pointer) == down.end()) {
        down.push_back(pointer);
        engine::FeedPress(pointer, *point);
      } else {
        engine::FeedMove(pointer, *point);
      }
      RunFrames();
    }
    EXPECT_EQ(std::exchange(heard, ""), each.heard);
  }
}

// A wrist resting on the bottom edge is no finger that plays.
TEST_F(TouchTest, LongInactivityRepeatsUntilAFingerComes) {
  using namespace Kivo::Utils::Messaging;
  Signals::Get<PlayerActivity::PlayerActivitySignal>().AddListener([] { heard += "active "; });
  Signals::Get<PlayerActivity::PlayerInactivitySignal>().AddListener([] { heard += "idle "; });
  Signals::Get<PlayerActivity::PlayerLongInactivitySignal>().AddListener([] { heard += "long "; });
  Build(R"({"name": "Watcher", "components": [{"type": "Kivo.Common.PlayerActivity.PlayerActivity"}]})");
  engine::FeedPress(1, {640, 10});
  RunSeconds(21.5f);
  // The three long signals come from the 21.5 s before this touch, while pointer 1 rests at the
  // edge. The finger then stays down for 1800 frames without another signal, so holding counts as
  // activity.
  EXPECT_EQ(Touch(30 * 60), "long long long active ");
  RunSeconds(6);
  EXPECT_EQ(heard, "idle ");
}

}  // namespace
