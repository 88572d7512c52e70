/*
 * Checks a ring of background tiles and a pool of stars on small scenes built from JSON text. The
 * ring test hands car positions straight to the component and reads back where the tiles lie,
 * without running a frame. The star tests switch markers on and off or move bodies onto a star,
 * let time pass, and then look at which marker holds a star or what state the star is in. The
 * stars and markers are built inactive, so each test picks the moment a marker comes on.
 */
#include <fmt/format.h>

#include "cars/track/background_piece.h"
#include "cars/track/stars.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using engine::Ref;

class TrackSceneryTest : public EngineTest {};

// Whichever way the car goes, and however far, the ring's tiles lie side by side and cover it.
TEST_F(TrackSceneryTest, TheBackgroundRingStaysClosedAroundTheCar) {
  Object& ring = Build(R"({"name": "Far", "children": [{"name": "Begin", "position": [-150, 0, 100]},
      {"name": "T0", "active": false}, {"name": "T1", "active": false}, {"name": "T2", "active": false}],
    "components": [{"type": "Roadvale.BackgroundPiece", "length": 100, "positionY": -5,
      "_firstBackgroundBeginPoint": "Begin", "_backgrounds": ["T0", "T1", "T2"]}]})");
  auto& background = *ring.Get<Roadvale::BackgroundPiece>();
  background.PlaceBackground();
  const auto tiles = [&] {
    std::vector<float> xs;
    for (const char* name : {"T0", "T1", "T2"}) xs.push_back(ring.FindChild(name)->Position().x);
    std::ranges::sort(xs);
    return xs;
  };
  // The x values are sorted, so only the places count and not which tile fills which. From the
  // begin point at -150 with a length of 100 they are -150, -50 and 50.
  EXPECT_EQ(tiles(), (std::vector<float>{-150, -50, 50}));

  const float drive[] = {0, 120, 400, 1500, 900, -300, -900, 200};
  float car = 0;
  for (const float to : drive) {
    // The car moves 10 at a time, a tenth of a tile. Stopping within 5 of the target ends the loop
    // even for a target off the grid of tens, where an exact test would step to and fro forever.
    while (std::abs(car - to) > 5) {
      car += car < to ? 10 : -10;
      background.TryUpdateBackgroud(car);
    }
    // Calls with the car standing still, so that the checks do not depend on the ring having
    // caught up during the last step.
    for (int settle = 0; settle < 6; ++settle) background.TryUpdateBackgroud(car);
    const std::vector<float> xs = tiles();
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 100) << "car at " << car;
    EXPECT_FLOAT_EQ(xs[2] - xs[1], 100) << "car at " << car;
    EXPECT_LE(std::abs(xs[1] - car), 100) << "car at " << car;
  }
}

class StarsTest : public EngineTest {
 protected:
  // Two stars in the pool and three markers, all off.
  void SetUp() override {
    std::string stars;
    for (int i = 0; i < 2; ++i) {
      stars += fmt::format(R"({}{{"name": "Star{}", "active": false, "children": [{{"name": "Picture"}}],
          "components": [{{"type": "CircleCollider", "radius": 1, "isTrigger": true}},
            {{"type": "Roadvale.Track.StarObject", "_gameObjectStar": "Picture", "_transformObject": ".", "_transformStar": "Picture"}}]}})",
                           i ? "," : "", i);
    }
    _pool = Build(fmt::format(R"({{"name": "Pool", "children": [{}],
        "components": [{{"type": "Roadvale.Track.StarsPool", "_starObjects": ["Star0", "Star1"]}}]}})",
                              stars));
    for (int i = 0; i < 3; ++i) {
      _markers.push_back(Build(fmt::format(R"({{"name": "Marker{}", "active": false, "position": [{}, 0],
          "components": [{{"type": "Roadvale.Track.StarOnRoad"}}]}})",
                                           i, 10 * i)));
    }
  }
  // Every child counts as a star, which holds because the markers are built without children.
  int StarsUnder(const Object& marker) const { return marker.ChildCount(); }

  Ref<Object> _pool;
  std::vector<Ref<Object>> _markers;
};

TEST_F(StarsTest, MarkersBorrowFreeStarsAndGiveThemBackWhenSwitchedOff) {
  for (const auto& marker : _markers) marker->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(StarsUnder(*_markers[0]), 1);
  EXPECT_EQ(StarsUnder(*_markers[1]), 1);
  EXPECT_EQ(StarsUnder(*_markers[2]), 0) << "more markers than stars: the last stays empty";

  _markers[0]->SetActive(false);
  RunFrames(1);
  // The third marker found no star when it first came on, so it is switched off and on to ask
  // again, a frame after the first marker has gone off.
  _markers[2]->SetActive(false);
  _markers[2]->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(StarsUnder(*_markers[2]), 1) << "the star that the first marker gave back";
}

TEST_F(StarsTest, TheCarCatchesAStarOnce) {
  _markers[0]->SetActive(true);
  RunFrames(2);
  Object& star = _markers[0]->Child(0);
  auto& component = *star.Get<Roadvale::Track::StarObject>();
  Object& car = Build(R"({"name": "Car", "tag": "Car", "position": [30, 0],
      "components": [{"type": "Body", "kind": "Kinematic"}, {"type": "CircleCollider", "radius": 1}]})");
  // Same body and shape as the car but without its tag. Both start 30 away from the star at 0, far
  // beyond the two radii of 1, and being kinematic they stay where they are put.
  Object& stranger = Build(R"({"name": "Ball", "position": [-30, 0],
      "components": [{"type": "Body", "kind": "Kinematic"}, {"type": "CircleCollider", "radius": 1}]})");
  stranger.SetPosition(engine::Vec3{0, 0, 0});
  RunSeconds(0.1f);
  EXPECT_FALSE(component.IsFree());
  EXPECT_TRUE(star.FindChild("Picture")->IsActiveSelf()) << "only the car catches stars";

  car.SetPosition(engine::Vec3{0, 0, 0});
  RunSeconds(0.5f);
  EXPECT_FALSE(star.FindChild("Picture")->IsActiveSelf()) << "blown up and gone";
  // The car has to leave and come back, since standing on the star would not begin a new contact.
  car.SetPosition(engine::Vec3{30, 0, 0});
  RunSeconds(0.1f);
  car.SetPosition(engine::Vec3{0, 0, 0});
  RunSeconds(0.1f);
  EXPECT_FALSE(star.FindChild("Picture")->IsActiveSelf()) << "a second pass changes nothing";
  RunSeconds(3);
  EXPECT_FALSE(star.IsActiveSelf());
  EXPECT_TRUE(component.IsFree()) << "back in the pool once its burst is over";
}

}  // namespace
