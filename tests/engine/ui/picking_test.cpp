#include "engine/ui/pointer/picking.h"

#include <fmt/format.h>

#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/collider_presses.h"
#include "tests/support/touch_test.h"

namespace engine {
namespace {

struct Tapped final : Component {
  void OnPress() override { ++presses; }
  void OnPressClick() override { ++clicks; }
  int presses = 0, clicks = 0;
};
ENGINE_COMPONENT(Tapped);

// Ten units from bottom to top, so a finger reaches 0.6 of a unit around where it lands. The sea covers the lower part
// of the view, a crate, a boat and a buoy float on it, and a pike swims deep below its box. Two shells lie close
// together on the open beach above, the right one behind a wisp of mist, beside a pond with a fish in it, and a pebble
// that takes no finger lies next to the crate. Up at the left a van, whose body and lamp each take the finger, stands
// before a sign that its lamp overlaps. Up at the right an island far off holds a melon behind its own box, which is
// the island's until it opens, and a flag before it, which takes the finger.
class FingerPickTest : public TouchTest {
 protected:
  FingerPickTest() {
    Build(R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    Place("Sea", {0, -4.5, 1}, {40, 10});
    Place("Crate", {-3, -2, 0}, {0.5, 0.5});
    Place("Pike", {1.5f, -2, 2}, {0.5, 0.5});
    Place("Pebble", {-2.3f, -2, -0.5f}, {0.5, 0.5});
    Place("LeftShell", {-0.6, 2, 0}, {0.5, 0.5});
    Place("RightShell", {0.6, 2, 0}, {0.5, 0.5});
    Build(
        R"({"name": "Mist", "position": [0.6, 2, -1], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1]}]})");
    Place("Pond", {5, 2, 0.5f}, {3, 2});
    Place("Fish", {5, 2, 0}, {0.4f, 0.4f});
    Place("Boat", {5.5f, -2.5f, 0}, {2, 1});
    Place("Buoy", {7, -2.5f, 0}, {0.4f, 0.4f});
    Place("Sign", {-6, 4.2f, 0.5f}, {2, 1});
    Build(R"({"name": "Van", "components": [
      {"type": "BoxCollider", "offset": [-6, 3.5], "size": [1.6, 0.5]},
      {"type": "BoxCollider", "offset": [-5.5, 4.3], "size": [0.2, 0.2]}]})");
    Build(R"({"name": "Isle", "position": [5, 4.2, 0], "components": [{"type": "BoxCollider", "size": [3, 1]}],
      "children": [{"name": "Melon", "position": [0.5, 0, 0.2], "components": [{"type": "BoxCollider", "size": [0.3, 0.3]}]},
        {"name": "Flag", "position": [-0.8, 0, -0.2], "components": [{"type": "BoxCollider", "size": [0.3, 0.3]}]}]})");
    RunFrames();
  }

  void Place(std::string_view name, Vec3 at, Vec2 size) {
    Build(fmt::format(
        R"({{"name": "{}", "position": [{}, {}, {}], "components": [{{"type": "BoxCollider", "size": [{}, {}]}}]}})",
        name, at.x, at.y, at.z, size.x, size.y));
  }

  static Vec2 OnScreen(Vec2 world) { return Vec2(Camera::Main()->WorldToScreen(Vec3(world, 0))); }

  // The names of what a finger at that point of the world means, nearest first.
  static std::string Means(Vec2 world) {
    std::string names;
    const auto takes = [](const Collider& collider) {
      return collider.Owner().Name() != "Pebble" && collider.Owner().Name() != "Mist";
    };
    for (const Ref<Collider>& each : CollidersUnderFinger(OnScreen(world), LayerMask::All(), takes)) {
      names += (names.empty() ? "" : " ") + each->Owner().Name();
    }
    return names;
  }
};

TEST_F(FingerPickTest, AFingerThatMeetsNoThingTakesTheNearestWithinItsReach) {
  const struct {
    const char* where;
    Vec2 at;
    const char* means;
  } cases[] = {
      {"on the crate", {-3, -2}, "Crate Sea"},
      {"on the sea just beside the crate", {-3.7f, -2}, "Crate Sea"},
      {"on the open sea", {-5, -2}, "Sea"},
      {"on a pike deep below the sea's own box", {1.5f, -2}, "Pike Sea"},
      {"on the pebble, the crate near", {-2.4f, -2}, "Crate Pebble Sea"},
      {"on the beach just above a shell", {-0.6f, 2.6f}, "LeftShell"},
      {"between the shells, nearer the right", {0.1f, 2}, "RightShell"},
      {"on the right shell through the mist before it, which feels but takes no finger", {0.6f, 2}, "RightShell"},
      {"on the open beach", {-3, 3}, ""},
      {"on the pond just beside the fish in it", {5.5f, 2}, "Fish Pond"},
      {"on the boat just beside a buoy", {6.4f, -2.5f}, "Boat Sea"},
      {"on the sea between the boat and the buoy, nearer the buoy", {6.7f, -2.5f}, "Buoy Sea"},
      {"on the van's lamp", {-5.5f, 4.3f}, "Van Sign"},
      {"on the sign just above the van's lamp, which does not lie on it as a whole", {-5.5f, 4.55f}, "Sign"},
      {"on the island far off just beside its melon", {5.1f, 4.2f}, "Isle"},
      {"on the island's melon", {5.5f, 4.2f}, "Isle Melon"},
      {"on the island just beside its flag", {4.6f, 4.2f}, "Flag Isle"},
  };
  for (const auto& each : cases) EXPECT_EQ(Means(each.at), each.means) << each.where;
}

// A finger that comes down beside a small thing presses and clicks it; one held still presses nothing that merely comes
// near it, as the road and its things pass under the finger that drives.
TEST_F(FingerPickTest, ACollidersPressReachesAroundTheFingerOnlyWhereItLands) {
  Tapped& shell = FindObject("LeftShell")->Add<Tapped>();
  Tap(OnScreen({-0.6f, 2.6f}));
  Tap(OnScreen({-0.6f, 3.5f}));
  EXPECT_EQ(shell.clicks, 1);

  Press(OnScreen({-3, 3}));
  shell.Owner().SetPosition({-3.5f, 3, 0});
  RunFrames(3);
  Release();
  EXPECT_EQ(shell.presses, 1);
  EXPECT_EQ(PressedAt(OnScreen({-3, 3})), Ref<Object>(shell.Owner()));
}

// A perspective camera shows a far thing smaller, and the finger's reach is the same share of the screen at any depth.
TEST_F(FingerPickTest, TheReachIsMeasuredOnTheScreen) {
  Camera& camera = *Camera::Main();
  camera.orthographic = false;
  Place("Sun", {0, 40, 90}, {4, 4});
  RunFrames();
  const Vec2 sun = Vec2(camera.WorldToScreen({0, 40, 90})), edge = Vec2(camera.WorldToScreen({2, 40, 90}));
  const float reach = kFingerReach * ScreenHeight();
  const auto takes = [](const Collider&) { return true; };
  EXPECT_FALSE(CollidersUnderFinger(edge + Vec2(0.8f * reach, 0), LayerMask::All(), takes).empty());
  EXPECT_TRUE(CollidersUnderFinger(edge + Vec2(1.2f * reach, 0), LayerMask::All(), takes).empty());
  EXPECT_FALSE(CollidersUnderFinger(sun, LayerMask::All(), takes).empty());
}

}  // namespace
}  // namespace engine
