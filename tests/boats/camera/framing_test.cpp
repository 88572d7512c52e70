#include <gtest/gtest.h>

#include "boats/camera/link_position_camera.h"
#include "boats/finish/finish.h"
#include "engine/content/addressing.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"
#include "vehicles/photo/photograph.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Game::Reusable::LinkPos::LinkPositionCamera;

// Whether a drawn thing lies in either square of that side in the view's top corners.
bool UnderACorner(const Rect& part, const Rect& view, float side) {
  constexpr float kSlack = 1e-3f;
  if (part.max.y <= view.max.y - side + kSlack) return false;
  return part.min.x < view.min.x + side - kSlack || part.max.x > view.max.x - side + kSlack;
}

// A view that must show a stretch of the world whole: it keeps its size and moves aside no more than it must while the
// stretch fits, and otherwise stands back just far enough, with the stretch in its middle.
TEST(FramingTest, ShowsTheStretchWholeWithTheLeastChange) {
  struct Case {
    const char* what;
    float x, size, aspect, left, right;
    float expectedX, expectedSize;
  };
  const Case cases[] = {
      {"already whole: stays", 0, 5, 2, -4, 6, 0, 5},
      {"cut on the left: moves left", 0, 5, 2, -13, -2, -3, 5},
      {"cut on the right: moves right", 0, 5, 2, 4, 12, 2, 5},
      {"exactly as wide: centred on it", 3, 5, 2, -10, 10, 0, 5},
      {"too wide: stands back", 0, 5, 1, -12, 8, -2, 10},
      {"just as wide at the photo's shape", -30, 6, 4.f / 3, -38, -22, -30, 6},
  };
  for (const Case& each : cases) {
    const auto framing = LinkPositionCamera::Fit(each.x, each.size, each.aspect, each.left, each.right);
    EXPECT_FLOAT_EQ(framing.x, each.expectedX) << each.what;
    EXPECT_FLOAT_EQ(framing.size, each.expectedSize) << each.what;
    const float halfWidth = framing.size * each.aspect;
    EXPECT_LE(framing.x - halfWidth, each.left + 1e-4f) << each.what;
    EXPECT_GE(framing.x + halfWidth, each.right - 1e-4f) << each.what;
  }
}

// A view that must show a frame whole and keep some of its parts out of the squares in its top corners, where the
// buttons stand, and out of a strip at its right edge, where the hint is: it rises or moves aside as little as it must,
// and stands back where the frame keeps it from doing so.
TEST(FramingTest, KeepsThePartsOutOfTheButtonsAndTheHintWithTheLeastChange) {
  struct Case {
    const char* what;
    Vec2 centre;
    float size, aspect;
    Rect frame;
    std::vector<Rect> parts;
    Vec2 expectedCentre;
    float expectedSize;
    float ahead = 0;
  };
  const float side = 2 * 5 * 0.2f;  // at the size 5
  const Case cases[] = {
      {"nothing near the corners: the plain fitting",
       {0, 0},
       5,
       2,
       {{-6, -4}, {6, 4}},
       {{{-3, -4}, {3, 4.9f}}},
       {0, 0},
       5},
      {"a part between the corners may reach the top",
       {0, 0},
       5,
       2,
       {{-6, -4}, {6, 5}},
       {{{-2, 0}, {2, 5}}},
       {0, 0},
       5},
      {"a roof under the left corner: raised by what it reaches in",
       {0, 0},
       5,
       2,
       {{-9.5f, -4}, {6, 3.5f}},
       {{{-9.5f, 2}, {0, 3.5f}}},
       {0, 3.5f + side - 5},
       5},
      {"a mast under the right corner: raised as well",
       {0, 0},
       5,
       2,
       {{-6, -3}, {9.8f, 4}},
       {{{8, 0}, {9.8f, 4}}},
       {0, 4 + side - 5},
       5},
      {"pinned at the bottom: stands back instead",
       {0, 0},
       5,
       2,
       {{-10, -5}, {10, 4}},
       {{{-10, 2}, {-5, 4}}},
       {0, 0.625f},
       5.625f},
      {"too wide as well: stands back for the width first",
       {0, 0},
       5,
       1,
       {{-8, -3}, {8, 1}},
       {{{-8, -3}, {8, 1}}},
       {0, 0},
       8},
  };
  for (const Case& each : cases) {
    const auto view = LinkPositionCamera::Fit(each.centre, each.size, each.aspect, each.frame, each.parts,
                                              {.corner = 0.2f, .ahead = each.ahead});
    EXPECT_NEAR(view.centre.x, each.expectedCentre.x, 1e-3f) << each.what;
    EXPECT_NEAR(view.centre.y, each.expectedCentre.y, 1e-3f) << each.what;
    EXPECT_NEAR(view.size, each.expectedSize, 1e-3f) << each.what;
    const Rect shown{view.centre - Vec2(view.size * each.aspect, view.size),
                     view.centre + Vec2(view.size * each.aspect, view.size)};
    EXPECT_TRUE(shown.Contains(each.frame.min + 1e-3f) && shown.Contains(each.frame.max - 1e-3f)) << each.what;
    for (const Rect& part : each.parts) {
      EXPECT_FALSE(UnderACorner(part, shown, 2 * view.size * 0.2f)) << each.what;
      EXPECT_LE(part.max.x, shown.max.x - 2 * view.size * each.ahead + 1e-3f) << each.what;
    }
  }
}

// Every port's start shows its whole boathouse, roof and sign and all, at each shape of the screen, and none of it nor
// of the rest of the port under the Home and sound buttons, each 30 + 180 of the canvas's 1080 units down from the top
// and in from its side.
class PortViewTest : public EngineTest {
 protected:
  // The Home and sound buttons: each 30 + 180 of the canvas's 1080 units down from the top and in from its side.
  static constexpr float kButtons = (30.f + 180) / 1080;
  static constexpr const char* kPorts[] = {"PortSeaport", "PortPirate",    "PortNorway",   "PortDino",
                                           "PortWizard",  "PortHalloween", "PortChristmas"};
  static constexpr Vec2 kScreens[] = {{1024, 768}, {1280, 720}, {1680, 720}};

  // The ride's camera as a port finds it, before it frames anything.
  engine::Object& PortCamera() {
    return Build(R"({"name": "Camera", "position": [0, -1.3, -10], "components": [
        {"type": "Camera", "orthographicSize": 7}, {"type": "Game.Reusable.LinkPos.LinkPositionCamera"}]})");
  }
};

class StartViewTest : public PortViewTest {};

TEST_F(StartViewTest, EveryBoathouseStandsWholeAndClearOfTheButtons) {
  for (const Vec2& screen : kScreens) {
    engine::SetScreenSize(int(screen.x), int(screen.y));
    for (const char* name : kPorts) {
      engine::Object& camera = PortCamera();
      const engine::Ref<engine::Object> port = engine::Instantiate(engine::LoadTemplate(name), {});
      RunFrames(2);
      const auto lens = camera.Get<engine::Camera>();
      const Vec2 half{lens->orthographicSize * lens->Aspect(), lens->orthographicSize};
      const Rect shown{camera.Position2D() - half, camera.Position2D() + half};
      const auto house = port->FindChild("Boathouse/House");
      ASSERT_TRUE(house) << name;
      const auto drawn = house->GetAllInChildren<engine::SpriteRenderer>();
      ASSERT_FALSE(drawn.empty()) << name;
      for (const auto& sprite : drawn) {
        const Rect part = sprite->WorldBounds();
        const std::string what = std::string(name) + " " + sprite->Owner().Name() + " at " +
                                 std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        EXPECT_LE(part.min.x, shown.max.x) << what;
        EXPECT_GE(part.min.x, shown.min.x) << what;
        EXPECT_LE(part.max.x, shown.max.x) << what;
        EXPECT_LE(part.max.y, shown.max.y) << what;
        EXPECT_FALSE(UnderACorner(part, shown, 2 * half.y * kButtons)) << what;
      }
      // Nor does anything else of the port that shows, such as a crane on the quay beside the house, but for a backdrop
      // wider than the house.
      Rect whole = drawn.front()->WorldBounds();
      for (const auto& sprite : drawn) whole = whole.Including(sprite->WorldBounds());
      for (const char* layer : {"Scenery", "Land"}) {
        for (const auto& sprite : port->FindChild(layer)->GetAllInChildren<engine::SpriteRenderer>()) {
          const Rect mark = sprite->WorldBounds();
          if (!mark.Overlaps(shown) || mark.Width() > whole.Width()) continue;
          EXPECT_FALSE(UnderACorner(mark, shown, 2 * half.y * kButtons))
              << name << " " << sprite->Owner().Name() << " at " << int(screen.x) << "x" << int(screen.y);
        }
      }
      engine::Destroy(port);
      engine::Destroy(camera);
      RunFrames(1);
    }
  }
}

// As the child sets off, the camera comes close to the boat in a second and follows it: the house that the start
// showed, with its roof and sign, leaves through the view's left edge, never under the Home button, whether the boat
// gathers way slowly or briskly; once the house is behind, the view is the ride's.
TEST_F(StartViewTest, TheHouseLeavesThroughTheEdgeAsTheCameraComesClose) {
  constexpr float kClear = (30.f + 180 + 20) / 1080;  // what the port keeps clear
  constexpr float kMargin = 0.4f;
  const float speeds[] = {2, 6};  // units a second, reached in a second
  for (const Vec2& screen : kScreens) {
    engine::SetScreenSize(int(screen.x), int(screen.y));
    for (const char* name : kPorts) {
      for (const float speed : speeds) {
        engine::Object& camera = PortCamera();
        const engine::Ref<engine::Object> port = engine::Instantiate(engine::LoadTemplate(name), {});
        RunFrames(2);
        const auto lens = camera.Get<engine::Camera>();
        std::vector<Rect> house;
        for (const auto& sprite : port->FindChild("Boathouse/House")->GetAllInChildren<engine::SpriteRenderer>()) {
          const Rect drawn = sprite->WorldBounds();
          house.push_back({drawn.min - kMargin, drawn.max + kMargin});
        }
        engine::Object& boat = Build(R"({"name": "Boat", "position": [9.5, -0.5, 0]})");
        camera.Get<LinkPositionCamera>()->ComeClose(boat, 7, 1, house, kClear);
        const std::string where = std::string(name) + " at " + std::to_string(int(screen.x)) + "x" +
                                  std::to_string(int(screen.y)) + " sailing at " + std::to_string(int(speed));
        float elapsed = 0;
        bool under = false;
        for (int frame = 0; frame < 300 && !under; ++frame) {
          RunFrames(1);
          elapsed += engine::DeltaTime();
          boat.SetPosition(Vec2(boat.Position().x + std::min(elapsed, 1.f) * speed * engine::DeltaTime(), -0.5f));
          const Vec2 half{lens->orthographicSize * lens->Aspect(), lens->orthographicSize};
          const Rect shown{camera.Position2D() - half, camera.Position2D() + half};
          for (const Rect& part : house) {
            const Rect drawn{part.min + kMargin, part.max - kMargin};
            if (drawn.max.x > shown.min.x && UnderACorner(drawn, shown, 2 * half.y * kButtons)) {
              ADD_FAILURE() << where << ": under the Home button " << elapsed << " s after setting off";
              under = true;
            }
          }
        }
        EXPECT_FLOAT_EQ(lens->orthographicSize, 7) << where;
        engine::Destroy(port);
        engine::Destroy(boat);
        engine::Destroy(camera);
        RunFrames(1);
      }
    }
  }
}

// Every port's finish shows its pier, the chest with its hand, sticker and palette, the hero ashore and the largest
// boat moored at the pier whole, in the photo cut from the screen's middle too, and none of them under the buttons. Of
// the port's other things, what stands over them shows whole too, and nothing that shows lies under the buttons, unless
// it is a backdrop wider than all of those together.
class FinishViewTest : public PortViewTest {};

TEST_F(FinishViewTest, EveryFinishShowsItsPierChestHeroAndBoatWholeAndClearOfTheButtons) {
  for (const Vec2& screen : kScreens) {
    engine::SetScreenSize(int(screen.x), int(screen.y));
    for (const char* name : kPorts) {
      engine::Object& camera = PortCamera();
      const engine::Ref<engine::Object> port = engine::Instantiate(engine::LoadTemplate(name), {});
      RunFrames(1);
      const auto finish = port->GetInChildren<Game::Games::Boats::Finish>();
      const auto berth = port->FindChild("Berth");
      const auto landing = port->FindChild("Landing");
      ASSERT_TRUE(finish && berth && landing) << name;
      // Within the largest boat's bounds, and a hero of the size the seat shows.
      const std::vector<Rect> resting = {
          {berth->Position2D() + Vec2(-3.9f, -1.55f), berth->Position2D() + Vec2(3.9f, 4.85f)},
          {landing->Position2D() + Vec2(-1.2f, 0), landing->Position2D() + Vec2(1.2f, 3.4f)}};
      const auto view = finish->Framing(resting);
      const float aspect = screen.x / screen.y;
      const Rect shown{view.centre - Vec2(view.size * aspect, view.size),
                       view.centre + Vec2(view.size * aspect, view.size)};
      const float photoHalf = view.size * Game::Reusable::kPhotoAspect;
      const float side = 2 * view.size * kButtons;
      const std::string where =
          std::string(name) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));

      std::vector<std::pair<std::string, Rect>> framed = {{"boat", resting[0]}, {"hero", resting[1]}};
      for (const char* layer : {"Pier", "Treasure"}) {
        for (const auto& sprite :
             port->FindChild(layer)->GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)) {
          framed.emplace_back(sprite->Owner().Name(), sprite->WorldBounds());
        }
      }
      Rect all = framed.front().second;
      for (const auto& [what, part] : framed) {
        all = all.Including(part);
        EXPECT_GE(part.min.x, std::max(shown.min.x, view.centre.x - photoHalf)) << what << " of " << where;
        EXPECT_LE(part.max.x, std::min(shown.max.x, view.centre.x + photoHalf)) << what << " of " << where;
        EXPECT_LE(part.max.y, shown.max.y) << what << " of " << where;
        EXPECT_FALSE(UnderACorner(part, shown, side)) << what << " of " << where;
      }
      for (const char* layer : {"Scenery", "Land"}) {
        for (const auto& sprite : port->FindChild(layer)->GetAllInChildren<engine::SpriteRenderer>()) {
          const Rect mark = sprite->WorldBounds();
          const bool inView = mark.max.x > shown.min.x + 1e-3f && mark.min.x < shown.max.x - 1e-3f &&
                              mark.max.y > shown.min.y && mark.min.y < shown.max.y - 1e-3f;
          if (!inView || mark.Width() > all.Width()) continue;
          const std::string what = sprite->Owner().Name() + " of " + where;
          if (mark.min.x < all.max.x && mark.max.x > all.min.x) {
            EXPECT_GE(mark.min.x, shown.min.x - 1e-3f) << what;
            EXPECT_LE(mark.max.x, shown.max.x + 1e-3f) << what;
            EXPECT_LE(mark.max.y, shown.max.y + 1e-3f) << what;
          }
          EXPECT_FALSE(UnderACorner(mark, shown, side)) << what;
        }
      }
      engine::Destroy(port);
      engine::Destroy(camera);
      RunFrames(1);
    }
  }
}

}  // namespace
