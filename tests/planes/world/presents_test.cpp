// Presents that fly to the pilot, and the pinata's taps.
#include "engine/content/action_event.h"
#include "engine/content/type_info.h"
#include "framework/signals/game_signals.h"
#include "planes/world/presents/present_content.h"
#include "tests/support/engine_test.h"

namespace {

using Kivo::Planes::Presents::PresentContent;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::Hero::HeroPresentGrabSignal;

// Listens for the grab signal and notes when each present was given, counted from its appearance,
// so a test can check both how often and how late.
class PresentsTest : public EngineTest {
 protected:
  PresentsTest() { Signals::Get<HeroPresentGrabSignal>().AddListener(this, &PresentsTest::Given); }
  // The signal outlives the fixture, so a listener left behind would be called on a destroyed
  // object.
  ~PresentsTest() override { Signals::Get<HeroPresentGrabSignal>().RemoveListener(this, &PresentsTest::Given); }
  void Given(engine::Ref<PresentContent>) { given.push_back(engine::RealTime() - _appeared); }

  engine::Object& Present(float guaranteed) {
    return Build(fmt::format(R"({{"name": "Present", "components": [{{"type": "CircleCollider", "radius": 1}},
        {{"type": "DragGesture"}}, {{"type": "Kivo.Planes.Presents.PresentEdibility"}},
        {{"type": "Kivo.Planes.Presents.PresentContent", "_guaranteedGiveDelay": {}}}]}})",
                             guaranteed));
  }
  // The clock is read before the action, so that a present given at once would still be measured
  // from its own appearance.
  void Appear(engine::Object& present) {
    _appeared = engine::RealTime();
    CallAction(present, "Appear");
  }

  std::vector<float> given;  // seconds after appearing

 private:
  float _appeared = 0;
};

// Untouched it goes at its guaranteed time; touched a second before, it still goes then, and only once.
TEST_F(PresentsTest, APresentGoesToThePilotOnceAtTheFirstOfItsTimes) {
  // A touch gives the present three seconds later, unless the guaranteed time comes first. Touched
  // at 4 it would go at 7, so 5 wins; touched at 0.5 it goes at 3.5. With -1 there is no
  // guaranteed time, and the touch at 1 alone decides: 4.
  const struct {
    float guaranteed;
    std::optional<float> touch;
    float expected;
  } cases[] = {{5, std::nullopt, 5}, {5, 4.f, 5}, {-1, 1.f, 4}, {5, 0.5f, 3.5f}};
  for (const auto& each : cases) {
    given.clear();
    engine::Object& present = Present(each.guaranteed);
    RunFrames(1);
    Appear(present);
    if (each.touch) {
      RunSeconds(*each.touch);
      CallAction(present, "TouchDown");
      CallAction(present, "TouchDown");  // a second touch starts nothing more
    }
    // Runs well past the later of the two times, so a second giving would be counted too, such as
    // one at 5 after the touch had already given it at 3.5.
    RunSeconds(8);
    ASSERT_EQ(given.size(), 1u) << each.guaranteed;
    EXPECT_NEAR(given[0], each.expected, 0.05f) << each.guaranteed;
    engine::DestroyNow(present);
  }
}

// Neither a touch nor a direct request counts before Appear, and the five seconds outlast the
// guaranteed two, so that timer has not started either.
TEST_F(PresentsTest, APresentThatHasNotAppearedIsNeverGiven) {
  engine::Object& present = Present(2);
  RunFrames(1);
  CallAction(present, "TouchDown");
  CallAction(present, "GivePresent");
  RunSeconds(5);
  EXPECT_TRUE(given.empty());
}

class PinataTest : public EngineTest {};

// Taps alternate right and left; the twelfth knocks twice as hard; a tap while it swings does nothing.
TEST_F(PinataTest, EveryTwelfthThenTwentyFirstTapIsASuperHit) {
  constexpr std::string_view kPinata = "Kivo.Planes.Pinata.PinataController";
  engine::Object& pinata = Build(R"({"name": "Pinata", "components": [{"type": "Body", "mass": 1, "gravityScale": 0},
      {"type": "CircleCollider", "radius": 1}, {"type": "Kivo.Planes.Pinata.PinataController", "_timeBetweenClicks": 0.3}]})");
  RunFrames(1);
  std::vector<std::string> directions;
  for (int tap = 1; tap <= 12; ++tap) {
    CallAction(pinata, "PinataClick");
    if (tap == 1) {
      CallAction(pinata, "PinataClick");  // still swinging
      // One tap has brought the count to 11, and the second call in the same moment leaves it
      // there.
      EXPECT_EQ(FieldOf(pinata, kPinata, "_counter"), "11");
    }
    directions.push_back(FieldOf(pinata, kPinata, "_direction"));
    // Longer than the 0.3 seconds between clicks set above; with a shorter wait the next tap would
    // be ignored and the count would fall behind.
    RunSeconds(0.4f);
  }
  EXPECT_EQ(directions[0], "-1");
  EXPECT_EQ(directions[1], "1");
  EXPECT_EQ(FieldOf(pinata, kPinata, "_counter"), "1") << "the twelfth tap was a super hit";
}

}  // namespace
