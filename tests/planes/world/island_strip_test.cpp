// The row of islands under the flight: however few islands an airfield has, there is always ground under the camera.
#include <fmt/format.h>

#include "planes/world/blocks/block_manager_new.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using Kivo::Planes::Blocks::BlockManagerNew;

class IslandStripTest : public EngineTest {
 protected:
  // A strip of `count` islands, each with its sub-island and hangar, under a camera that flies along it.
  BlockManagerNew& Strip(int count) {
    // The two lists are built in step, with a comma before every entry but the first, since JSON
    // allows no trailing one.
    std::string items, templates;
    for (int i = 0; i < count; ++i) {
      items += fmt::format(
          R"({}{{"island": "Templates/Island{}", "subIsland": "Templates/Sub{}", "hangar": "Templates/Hangar{}"}})",
          i ? "," : "", i, i, i);
      templates += fmt::format(R"({}{{"name": "Island{}"}}, {{"name": "Sub{}"}}, {{"name": "Hangar{}"}})", i ? "," : "",
                               i, i, i);
    }
    // The templates hang under an inactive parent, so they are not themselves shown as ground.
    Object& root = Build(fmt::format(R"({{"name": "Strip", "children": [{{"name": "Camera"}}, {{"name": "Blocks"}},
        {{"name": "Templates", "active": false, "children": [{}]}}],
        "components": [{{"type": "Kivo.Planes.Blocks.BlockManagerNew", "_camera": "Camera", "_blockContainer": "Blocks",
        "_prefabs": [{}]}}]}})",
                                     templates, items));
    _camera = root.FindChild("Camera");
    return *root.Get<BlockManagerNew>();
  }

  engine::Ref<Object> _camera;
};

TEST_F(IslandStripTest, TheBlockUnderTheCameraStaysShownOutAndBackWithOneTwoOrThreeIslands) {
  for (const int count : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("{} islands", count));
    BlockManagerNew& strip = Strip(count);
    RunFrames(1);
    const auto check = [&](float x) {
      _camera->SetPosition({x, 0, 0});
      RunFrames(1);
      // Blocks are 160 wide and centred on multiples of that: x 77 still belongs to slot 0, x 84
      // to slot 1 and x -84 to slot -1.
      const int slot = static_cast<int>(std::lround(x / 160));
      const BlockManagerNew::Block under = strip.GetBlock(slot);
      // A fatal failure here leaves only the lambda, so the flight goes on to the next x.
      ASSERT_TRUE(under.object->IsActive()) << "at " << x;
      // A sub-island sits ten units to the left: slot 3 is expected at 480, or at 470 for a
      // sub-island.
      EXPECT_NEAR(under.object->Position().x, 160.f * slot + (under.isSubIsland ? -10 : 0), 1e-3f) << "at " << x;
    };
    // Steps of 7 do not divide 160, so the camera meets the block edges at varying offsets. The
    // way back runs on past the start, into negative slots.
    for (float x = 0; x <= 1000; x += 7) check(x);
    for (float x = 1000; x >= -700; x -= 7) check(x);
    DestroyNow(strip.Owner());
    // The static pointer still names the strip just destroyed, so it is cleared before the next
    // one is built.
    BlockManagerNew::instance = nullptr;
  }
}

}  // namespace
