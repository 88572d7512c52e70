/*
 * Measures where a digger's belt points lie relative to its wheels, before and after the wheels
 * change size and across trips between garage and road. BeltTest keeps the car and its belt; its
 * helpers look up wheels, points and plate width afresh on each call, so a value taken before a
 * resize can be compared with one taken after. Sizes go in through
 * SetNewPointsPositionByWheelSize, and the static SceneTransition events switch between garage and
 * road. The final test leaves the digger out and sizes a small belt built from JSON, where every
 * expected coordinate can be worked out by hand.
 */
#include "cars/car/car_wheel.h"
#include "cars/caterpillar/fix_size_track.h"
#include "cars/caterpillar/move_track.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/material.h"
#include "engine/render/shapes/line_renderer.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Roadvale::CarWheel;
using Roadvale::FixSizeTrack;
using Roadvale::WheelPosition;

// The first building site's digger, whose belt runs round a rear and a front wheel.
class BeltTest : public EngineTest {
 protected:
  // A failed ASSERT in here makes gtest skip the test body, which is why the helpers and tests
  // dereference _car and _belt without checking them again.
  void SetUp() override {
    // The escape is the Cyrillic capital Es, which looks just like a Latin C. Typing a plain C
    // instead would name a different path.
    Load("fixtures/drive/\u0421onstruction1/Digger");
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    _belt = _car->Owner().FindChild("Belt");
    ASSERT_TRUE(_belt);
    RunSeconds(1);
  }

  engine::Object& Wheel(std::string_view name) const { return *_car->Owner().FindChild(name); }
  FixSizeTrack& Size() const { return *_belt->Get<FixSizeTrack>(); }
  // The belt's points round a wheel, in the belt's own space.
  std::vector<Vec3> Points(std::string_view prefix) const {
    // The names are the prefix plus 0 to 4, so "Front" reads Front0 to Front4. All five must
    // exist, as each lookup is dereferenced at once.
    std::vector<Vec3> found;
    for (int i = 0; i < 5; ++i) found.push_back(_belt->FindChild(fmt::format("{}{}", prefix, i))->LocalPosition());
    return found;
  }
  // The width curve is a factor on the line's width, and 1 is the end of the line: a width of 2
  // with a curve value of 0.5 there would give 1.
  float PlateEnd() const {
    const auto plate = _belt->FindChild("Plate")->Get<engine::LineRenderer>();
    return plate->width * plate->widthCurve.Evaluate(1);
  }

  engine::Ref<CarWheel> _car;
  engine::Ref<engine::Object> _belt;
};

TEST_F(BeltTest, ALargerWheelMovesItsPointsOutInProportionAndWidensThePlateAtItsEnd) {
  // The wheel's world position is brought into the belt's space, because the points are read as
  // local positions and distances between two spaces would mean nothing.
  const Vec3 centre = _belt->ToLocal(Wheel("FrontWheel").Position());
  const std::vector<Vec3> before = Points("Front"), rear = Points("Rear");
  const float plate = PlateEnd();

  Size().SetNewPointsPositionByWheelSize(WheelPosition::Front, 0.2f);
  const std::vector<Vec3> after = Points("Front");
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Growth is a fraction: 0.2 puts a point that was 1 from the wheel's centre at 1.2. Vec2 drops
    // the depth, so the distance is measured in the plane of the picture.
    EXPECT_NEAR(glm::length(Vec2(after[i] - centre)), 1.2f * glm::length(Vec2(before[i] - centre)), 0.01f) << i;
  }
  // Unlike the points, the plate grows by the plain amount, 0.2 added to its width, not by a
  // factor of 1.2.
  EXPECT_NEAR(PlateEnd(), plate + 0.2f, 1e-4f);
  EXPECT_EQ(Points("Rear"), rear) << "the other end is left alone";
}

TEST_F(BeltTest, OnTheRoadThePointsRideWithTheirWheelAndTheGarageSetsThemBackForTheNewWheel) {
  SceneTransition::onPaintingSceneLoaded.Dispatch();  // in the garage, which puts on a larger wheel
  RunSeconds(1.5f);
  Size().SetNewPointsPositionByWheelSize(WheelPosition::Rear, 0.15f);
  // The wheel's centre is looked up on every call, since the wheel moves against the belt on its
  // springs. Distances from the current centre stay comparable before and after the ride.
  const auto fromWheel = [&] {
    std::vector<float> distances;
    const Vec3 centre = _belt->ToLocal(Wheel("RearWheel").Position());
    for (const Vec3& point : Points("Rear")) distances.push_back(glm::length(Vec2(point - centre)));
    return distances;
  };
  const std::vector<float> fitted = fromWheel();

  SceneTransition::onCarsTrackLoaded.Dispatch();
  engine::Object& rear = Wheel("RearWheel");
  // Taken once, before the first frame on the road. The loop below holds the point to this same
  // offset in every frame, so a point that lagged behind the bouncing wheel or drifted off would
  // fail in the frame where it happens.
  const Vec3 offset = _belt->FindChild("Rear4")->LocalPosition() - rear.LocalPosition();
  _car->rb2d->SetVelocity({0, 6});  // a hop, and the wheels bounce on their springs
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    EXPECT_NEAR(glm::distance(_belt->FindChild("Rear4")->LocalPosition(), rear.LocalPosition() + offset), 0, 0.05f);
  }

  RunSeconds(3);  // landed and still, as it stands in the garage
  SceneTransition::onPaintingSceneLoaded.Dispatch();
  RunSeconds(1.5f);
  const std::vector<float> after = fromWheel();
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    EXPECT_NEAR(after[i], fitted[i], 0.02f) << "the belt fits the wheel it has, also after the ride: " << i;
  }
}

TEST_F(BeltTest, CoastingWheelsTurnTogetherAndTheBeltScrollsWithThem) {
  SceneTransition::onCarsTrackLoaded.Dispatch();
  RunFrames();
  const auto& joints = _car->wheels;
  const float scrolled = _car->Get<Roadvale::Track::MoveTrack>()->Material()->textureOffset.x;
  _car->rb2d->SetPosition({0, 6});  // off the ground, where nothing else turns them
  _car->rb2d->Halt();
  joints[0]->connectedBody->SetAngularVelocity(300);
  joints[1]->connectedBody->SetAngularVelocity(100);
  RunSeconds(0.1f);
  const float first = joints[0]->connectedBody->AngularVelocity();
  // Starting from 300 and 100, the two must come within 1 of each other. Averaging them would give
  // about 200, which the next check rules out.
  EXPECT_NEAR(joints[1]->connectedBody->AngularVelocity(), first, 1);
  EXPECT_LT(first, 100) << "the slower wheel sets the pace, and both run down";
  EXPECT_GT(first, 0);
  EXPECT_NE(_car->Get<Roadvale::Track::MoveTrack>()->Material()->textureOffset.x, scrolled);
}

// A belt over three rollers whose middle one is no wheel of its own: it follows the larger of the two ends.
TEST_F(EngineTest, AMiddleRollerWithoutAWheelOfItsOwnTakesTheLargerOfTheTwoEnds) {
  // Both end points lie 1 outside their wheel's centre, and M lies 0.5 beside and 1 below its own.
  // A growth of 0.3 thus shows directly as a shift of 0.3.
  engine::Object& belt = Build(R"({"name": "Belt", "components": [{"type": "Roadvale.FixSizeTrack",
      "trackAttributeses": [
        {"position": "Rear", "oneSidePoints": ["R"], "pointsParent": "RS", "wheel": "RearWheel"},
        {"position": "Front", "oneSidePoints": ["F"], "pointsParent": "FS", "wheel": "FrontWheel"},
        {"position": "MiddleRear", "oneSidePoints": ["M"], "pointsParent": "MS", "wheel": "MiddleWheel", "isMiddleWheel": true}]}],
    "children": [{"name": "RearWheel", "position": [-2, 0]}, {"name": "FrontWheel", "position": [2, 0]},
      {"name": "MiddleWheel", "position": [0, 0]}, {"name": "R", "position": [-3, 0]}, {"name": "F", "position": [3, 0]},
      {"name": "M", "position": [0.5, -1]}, {"name": "RS"}, {"name": "FS"}, {"name": "MS"}]})");
  RunFrames();
  auto& size = *belt.Get<FixSizeTrack>();
  // With the front known and the rear not, there is no larger end to choose yet, so M must stay
  // exactly where it was built.
  size.SetNewPointsPositionByWheelSize(WheelPosition::Front, 0.1f);
  EXPECT_EQ(belt.FindChild("M")->LocalPosition(), Vec3(0.5f, -1, 0)) << "not before both ends are known";
  size.SetNewPointsPositionByWheelSize(WheelPosition::Rear, 0.3f);
  EXPECT_NEAR(belt.FindChild("R")->LocalPosition().x, -3.3f, 1e-4f);
  const Vec3 middle = belt.FindChild("M")->LocalPosition();
  // The larger growth, 0.3, applies: 1 below becomes 1.3 below. Had the front's 0.1 been used, y
  // would be -1.1, and scaling sideways as well would have moved x from 0.5 to 0.65.
  EXPECT_NEAR(middle.y, -1.3f, 1e-4f);
  EXPECT_NEAR(middle.x, 0.5f, 1e-4f) << "a middle roller only moves up and down";
}

}  // namespace
