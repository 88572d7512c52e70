/*
 * Exercises small independent helpers: a random bag, scale feedback, movers, a rope, component
 * stripping and text formatting. The moving ones are built from JSON, run for a set time and then
 * compared with the position or scale due at that moment, so the expected numbers follow from the
 * durations in the JSON.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/shapes/line_renderer.h"
#include "framework/extensions.h"
#include "services/extended_methods.h"
#include "services/feedback/feedback_animation.h"
#include "services/u_random.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using engine::Vec3;
using HelpersTest = EngineTest;

// Invokes an action by name, as a binding in a scene would. The argument is JSON text, and "null"
// stands for none.
void Call(Object& target, std::string_view action, const char* argument = "null") {
  engine::BoundAction(target, action, engine::RawValue::Parse(argument).Read()).Invoke();
}

TEST_F(HelpersTest, ABagGivesEveryValueOnceAndNoneTwiceInARow) {
  URandom bag(3, 7);
  for (int round = 0; round < 50; ++round) {
    std::set<int> drawn;
    for (int i = 0; i < 5; ++i) {
      drawn.insert(bag.Next());
      // After the fifth draw the next value comes from a new bag, so this also checks that no
      // value repeats across two bags.
      EXPECT_NE(bag.next(), bag.last());
    }
    EXPECT_EQ(drawn, std::set({3, 4, 5, 6, 7}));
  }
  // Bounds in the wrong order still give a value, here the second bound.
  EXPECT_EQ(URandom(3, 1).Next(), 1);
}

TEST_F(HelpersTest, ASecondPulseDropsTheFirstOnesCallback) {
  Object& button = Build(R"({"name": "Button", "scale": 2, "components": [{"type": "Kivo.Common.FeedbackAnimation",
      "_scalePoints": [[3, 3, 1]], "_endWithStartScale": true, "_feedbackDuration": 0.4}]})");
  std::string done;
  button.Get<Kivo::Common::FeedbackAnimation>()->PlayFeedback([&] { done += "first"; });
  RunSeconds(0.2f);
  // One scale point and the way back share the 0.4 s, so the peak of 3 falls at 0.2 s.
  EXPECT_NEAR(button.LocalScale().x, 3, 0.01f);
  button.Get<Kivo::Common::FeedbackAnimation>()->PlayFeedback([&] { done += "second"; });
  RunSeconds(0.5f);
  EXPECT_EQ(done, "second");
  // The second pulse began at scale 3, yet it ends at 2: the scale to return to is the one from
  // before the first pulse.
  EXPECT_EQ(button.LocalScale(), Vec3(2));
}

TEST_F(HelpersTest, APathMoverRunsEveryLegAndIsBackAtItsStart) {
  Object& bird = Build(R"({"name": "Bird", "position": [1, 1], "components": [{"type": "BoxCollider", "enabled": false},
      {"type": "PathMover", "_path": [{"_offset": [2, 0], "_duration": 1}, {"_offset": [2, 4], "_duration": 1}]}]})");
  Call(bird, "Move");
  RunSeconds(1.5f);
  // Offsets count from the start (1, 1), not from the previous point: the first leg ends at (3,
  // 1), the second leads to (3, 5), and half of it is (3, 3).
  EXPECT_LT(engine::Distance(bird.Position(), {3, 3, 0}), 0.1f);
  RunSeconds(0.6f);
  EXPECT_EQ(bird.Position(), Vec3(1, 1, 0));
  // The collider was disabled in the JSON; the finished move leaves it enabled.
  EXPECT_TRUE(bird.Get<engine::Collider>()->IsEnabled());
}

TEST_F(HelpersTest, ABirdRestsBetweenFlights) {
  Object& bird = Build(R"({"name": "Bird", "components": [{"type": "FlyBird", "paths": [[4, 0]], "timeTween": 1,
      "useDelayBetweenLoops": true, "delayBetweenLoops": 2}]})");
  RunSeconds(2.5f);
  // The flight ends after 1 s and the bird rests at its start until 3 s. At 3.5 s it is half way
  // to 4 again.
  EXPECT_NEAR(bird.Position().x, 0, 0.01f);
  RunSeconds(1);
  EXPECT_NEAR(bird.Position().x, 2, 0.2f);
}

TEST_F(HelpersTest, ACloudWrapsAlongItsLayerWhereverTheLayerIs) {
  Object& layer = Build(R"({"name": "Clouds", "position": [100, 0], "children": [
      {"name": "Cloud", "position": [5, 2], "components": [{"type": "ScrollingCloud"}]}]})");
  Object& cloud = layer.Child(0);
  RunSeconds(39.9f);
  // The cloud drifts left by half a unit a second: from 5 to -15 takes 40 s. It then jumps to 15
  // and needs 30 s to reach 0, and a full round of 30 units takes 60 s. The layer's own x of 100
  // must not matter.
  EXPECT_NEAR(cloud.LocalPosition().x, -15, 0.1f);
  RunSeconds(30.1f);  // half way back across, from the right
  EXPECT_NEAR(cloud.LocalPosition().x, 0, 0.1f);
  EXPECT_EQ(cloud.LocalPosition().y, 2);
  RunSeconds(60);
  EXPECT_NEAR(cloud.LocalPosition().x, 0, 0.1f);
}

TEST_F(HelpersTest, ARopeHangsBetweenItsAnchors) {
  Object& rope =
      Build(R"({"name": "Rope", "children": [{"name": "From"}, {"name": "To", "position": [3, 0]}], "components": [
      {"type": "LineRenderer"},
      {"type": "Kivo.Utils.RopeSimulator.Rope2D", "_startPoint": "From", "_endPoint": "To", "_segmentLength": 0.6}]})");
  RunSeconds(20);
  const std::vector<Vec3>& points = rope.Get<engine::LineRenderer>()->points;
  EXPECT_EQ(points.front(), Vec3(0));
  // The first point is at the origin, so the length of the second is the length of the first
  // segment.
  EXPECT_NEAR(engine::Length(points[1]), 0.6f, 0.05f);
  EXPECT_LT(points[3].y, -0.5f);
  EXPECT_LT(engine::Distance(points.back(), {3, 0, 0}), 0.1f);
}

TEST_F(HelpersTest, StrippingAnObjectLeavesTheEnginesComponents) {
  Object& toy = Build(R"({"name": "Toy", "components": [{"type": "BoxCollider"}, {"type": "ScrollingCloud"}]})");
  ExtendedMethods::RemoveAllMonoBehaviours(toy);
  ASSERT_EQ(toy.Components().size(), 1u);
  EXPECT_TRUE(toy.Get<engine::Collider>());
}

TEST_F(HelpersTest, TextHelpers) {
  // A size of 0 leaves out the size tag. In the colour, the last two digits are alpha, which is
  // dropped on the way back to text.
  EXPECT_EQ(Misc::GetDaysString(1, 0), "1 day");
  EXPECT_EQ(Misc::GetDaysString(3, 40), "<size=40>3</size> days");
  EXPECT_EQ(Misc::ColorToHex(engine::ToColor32(Misc::HexToColor("ff100007"))), "FF1000");
}

}  // namespace
