// The cars game's own small kit: version ranges and the busy overlay.
#include "cars/app/version_interval.h"
#include "engine/content/action_event.h"
#include "engine/ui/pointer/event_system.h"
#include "tests/support/engine_test.h"

namespace {

TEST(VersionInterval, ComparesEachPartOnItsOwn) {
  const struct {
    std::string start, end, version;
    int depth;
    bool inside;
  } cases[] = {
      {"1.0", "1.9", "1.5", 2, true},      {"1.5", "2.0", "1.9", 2, false},  // 9 is above 0
      {"1.5", "2.0", "1.9", 1, true},      {"1.0", "1.9", "2.0", 1, false},
      {"1.0.3", "1.0.9", "1.0", 3, false}, {"", "", "", 2, true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Roadvale::VersionInterval(each.start, each.end).Contains(each.version, each.depth), each.inside)
        << each.version << " in " << each.start << " to " << each.end << " at depth " << each.depth;
  }
}

class BusyOverlayTest : public EngineTest {};

// Shown twice and hidden once, it is gone and the UI takes touches again; it names its comings and goings.
TEST_F(BusyOverlayTest, CountsShowsAndGivesTouchesBack) {
  engine::Object& overlay = Build(R"({"name": "Busy", "components": [{"type": "Roadvale._UI.ProcessingScreen",
      "onShow": [{"target": "Shown", "action": "SetActive", "argument": true}],
      "onHide": [{"target": "Hidden", "action": "SetActive", "argument": true}]}],
    "children": [{"name": "Shown", "active": false}, {"name": "Hidden", "active": false}]})");
  const auto touches = engine::EventSystem::Current();
  const auto call = [&](std::string_view action) { engine::BoundAction(overlay, action, std::nullopt).Invoke(); };
  call("Show");
  call("Show");
  EXPECT_FALSE(touches->IsEnabled());
  EXPECT_TRUE(overlay.FindChild("Shown")->IsActiveSelf());
  call("Hide");
  RunFrames(1);
  EXPECT_TRUE(touches->IsEnabled());
  EXPECT_FALSE(overlay.IsActiveSelf());
  EXPECT_TRUE(overlay.FindChild("Hidden")->IsActiveSelf());
}

}  // namespace
