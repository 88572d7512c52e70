// The cars game's own small kit: version ranges, the busy overlay and the tinted button.
#include "cars/app/version_interval.h"
#include "engine/content/action_event.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/support/touch_test.h"

namespace {

// At depth 2, 1.9 is outside 1.5 to 2.0: the first part fits, 1 lying in 1 to 2, but the second
// would have to lie in 5 to 0. Depth 1 looks at the first part alone, so the same version is
// inside. At depth 3, 1.0 has no third part to set against 3 to 9 and is outside.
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
  // Each event switches on a child that starts off, so an active child is the record that the
  // event was raised.
  engine::Object& overlay = Build(R"({"name": "Busy", "components": [{"type": "Roadvale._UI.ProcessingScreen",
      "onShow": [{"target": "Shown", "action": "SetActive", "argument": true}],
      "onHide": [{"target": "Hidden", "action": "SetActive", "argument": true}]}],
    "children": [{"name": "Shown", "active": false}, {"name": "Hidden", "active": false}]})");
  // Fetched before the first Show, so that the checks look at the same event system while it is
  // switched off.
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
  // The overlay itself is off by now, so the child's own flag is read, which does not depend on
  // its parent.
  EXPECT_TRUE(overlay.FindChild("Hidden")->IsActiveSelf());
}

class TintedButtonTest : public TouchTest {};

// Its picture and its word darken while any finger is on it, and only the last finger to lift brings them back.
TEST_F(TintedButtonTest, StaysDarkUntilTheLastFingerLifts) {
  // The button reaches the colour component through action names held as text, so they must match
  // the spelling the component registers. The picture's item names no colours and shows the
  // defaults, grey under a finger and white otherwise, while the label brings its own pair.
  engine::Object& hud = Build(R"({"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "Home", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
      {"type": "UiImage", "tappable": true},
      {"type": "Button", "onPress": [{"target": ".", "action": "heightlightedColor"}],
                         "onRelease": [{"target": ".", "action": "RestoreColor"}]},
      {"type": "Roadvale.ButtonColor", "coloredItems": [{"image": "."},
        {"text": "Label", "normalColor": "#ffd23f", "pressedColor": "#806a20"}]}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]}]})");
  const auto picture = hud.FindChild("Home")->Get<engine::UiImage>();
  const auto word = hud.FindChild("Home/Label")->Get<engine::Text>();
  const engine::Color grey = engine::ToColor({150, 150, 150, 255});
  const engine::Vec2 middle = hud.GetInParents<engine::Canvas>()->WorldToScreen(hud.FindChild("Home")->Position());

  Press(middle, 0);
  // A little to the side of the first finger but still on the same button, so that two fingers
  // hold it at once.
  Press(middle + engine::Vec2(40, 0), 1);
  EXPECT_EQ(picture->color, grey);
  EXPECT_EQ(word->color, *engine::Color::FromHex("#806a20"));
  // The finger that began the press lifts first, which would bring the colours back too early if
  // only that finger were followed.
  Release(0);
  EXPECT_EQ(picture->color, grey);
  Release(1);
  EXPECT_EQ(picture->color, engine::Color::White());
  EXPECT_EQ(word->color, *engine::Color::FromHex("#ffd23f"));
}

}  // namespace
