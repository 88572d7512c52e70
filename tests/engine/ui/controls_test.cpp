/*
 * Drives lists, pages, a text field and a toggle with made-up fingers and keys, then reads the
 * controls' state. A swipe starts from the middle of the screen, and Offset tells how far the
 * scrolled content has gone. Waits in seconds let glides and springs come to rest before the
 * checks.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_paging.h"
#include "tests/support/touch_test.h"

namespace engine {
namespace {

class ControlsTest : public TouchTest {
 protected:
  // The fewer the frames, the faster the finger is when it lifts, which is what makes a flick.
  void Swipe(float distance, int frames) {
    Press({640, 360});
    MoveTo({640 + distance, 360}, frames);
    Release();
  }
  void Enter(std::string_view keys) {
    FeedText(keys);
    RunFrames();
  }
  static float Offset() { return Find<ScrollView>()->content->AnchoredPosition().x; }
};

TEST_F(ControlsTest, AListGlidesOnSpringsBackFromItsEndsAndHidesWhatIsOutOfView) {
  Load("fixtures/ui/list");
  int clicks = 0;
  for (const Ref<Button>& item : FindAll<Button>()) item->onClick.AddListener([&] { ++clicks; });
  Tap({900, 360});
  Swipe(150, 5);
  EXPECT_GT(Offset(), 0);
  RunSeconds(2);
  EXPECT_NEAR(Offset(), 0, 0.2);

  Swipe(-150, 10);
  RunSeconds(4);
  // The finger covers only 150, so the rest of the way is the glide after release.
  EXPECT_LT(Offset(), -450);
  EXPECT_EQ(Find<ScrollView>()->velocity, Vec2(0));
  Swipe(-600, 4);
  RunSeconds(3);
  EXPECT_NEAR(Find<ScrollView>()->NormalizedPosition().x, 1, 1e-3);
  // Neither the first tap, which lands outside the view, nor any of the swipes may click an item.
  EXPECT_EQ(clicks, 0);
  Tap({700, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListThatGrowsFromNothingStaysAtItsStart) {
  Load("fixtures/ui/list");
  Object& view = Find<ScrollView>()->Owner();
  view.SetLocalScale(Vec3(0));
  RunFrames(3);
  view.SetLocalScale(Vec3(1));
  RunSeconds(1);
  EXPECT_NEAR(Offset(), 0, 0.2);
}

TEST_F(ControlsTest, PagesTurnByAFlickOrMoreThanHalfAPage) {
  Load("fixtures/ui/pages");
  const struct {
    float distance;
    int frames;
    float offset;
  } swipes[] = {{-100, 60, 0}, {-60, 4, -400}, {-250, 90, -800}, {-200, 4, -800}, {60, 4, -400}};
  for (const auto& swipe : swipes) {
    Swipe(swipe.distance, swipe.frames);
    RunSeconds(1.5f);
    EXPECT_NEAR(Offset(), swipe.offset, 0.5) << swipe.distance;
  }
}

TEST_F(ControlsTest, AnEndlessListAlwaysHasItemsInView) {
  Load("fixtures/ui/list");
  FindObject("List")->Add<EndlessScroll>();
  Swipe(600, 4);
  RunSeconds(2);
  EXPECT_GT(Offset(), 2000);
  EXPECT_TRUE(Find<Canvas>()->GraphicAt({640, 360})->Owner().Name().starts_with("Item"));
}

TEST_F(ControlsTest, AFieldTakesKeysOnlyWhileItHasTheFocus) {
  Load("fixtures/ui/form");
  InputField& field = *Find<InputField>();
  TapOn("Field");
  Enter("ké<size=9>한\b");
  // The backspace takes the whole last letter, though it is several bytes long.
  EXPECT_EQ(field.Content(), "ké<size=9>");
  EXPECT_EQ(field.Label().Layout().characters.size(), 11u) << "typed tags are plain letters";
  EXPECT_FALSE(FindObject("Placeholder"));
  // This tap puts the caret before the first letter, so the next key goes in front.
  Tap({470, 360});
  Enter("o");
  EXPECT_EQ(field.Content(), "oké<size=9>");

  field.SetText("ab");
  field.SetContentType(InputContent::Password);
  EXPECT_EQ(field.Label().Content(), "••");
  Enter(std::string(60, 'x'));
  EXPECT_LE(field.Label().Layout().size.x, field.Label().Box().Size().x);

  TapOn("Box");
  EXPECT_TRUE(Find<Toggle>()->IsOn());
  EXPECT_TRUE(FindObject("Tick"));
  EXPECT_FALSE(IsTextInputWanted());
  Enter("y");
  // The two letters of "ab" and the sixty typed make 62; the "y" came after the focus had gone.
  EXPECT_EQ(field.Content().size(), 62u);

  // A wrist that rests on the bottom edge leaves the hand's tap elsewhere to end the typing.
  Press({640, 10}, 5);
  TapOn("Field");
  EXPECT_TRUE(IsTextInputWanted());
  TapOn("Box");
  EXPECT_FALSE(IsTextInputWanted());
  Release(5);
}

}  // namespace
}  // namespace engine
