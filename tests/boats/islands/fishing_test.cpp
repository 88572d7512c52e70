// What the fishing lanes put in a slot: seven fish in ten, no more fish than the most that may ride at once, and
// never more junk than the slots that fish may not take.
#include "boats/islands/games/fishing/fishing.h"

#include <fmt/format.h>

#include "tests/support/engine_test.h"

namespace {

using Kivo::Boats::MiniGames::Fishing::FishingAreaController;

class FishingLanesTest : public EngineTest {
 protected:
  FishingAreaController& Area(int slots) {
    std::string slotObjects;
    std::string slotNames;
    for (int i = 0; i < slots; ++i) {
      slotObjects += fmt::format(
          R"(, {{"name": "Slot{}", "components": [{{"type": "Kivo.Boats.MiniGames.Fishing.FishingSlot",
          "fishingAreaController": ".."}}]}})",
          i);
      slotNames += fmt::format(R"({}"Slot{}")", i ? ", " : "", i);
    }
    engine::Object& island = Build(fmt::format(R"({{"name": "Island", "children": [
        {{"name": "Fish", "components": [{{"type": "Body", "kind": "Kinematic"}}]}},
        {{"name": "Junk", "components": [{{"type": "Body", "kind": "Kinematic"}}]}},
        {{"name": "Rod"}},
        {{"name": "Hook", "components": [{{"type": "Body", "kind": "Kinematic"}},
          {{"type": "Kivo.Boats.MiniGames.Fishing.FishingDraggableHook", "hookTrigger": "Trigger", "rigid": ".",
            "_rodBasePoint": "../Rod", "_hookBasePoint": "."}}],
          "children": [{{"name": "Trigger", "components": [{{"type": "CircleCollider", "radius": 0.4, "isTrigger": true}}]}}]}},
        {{"name": "Water", "components": [{{"type": "Kivo.Boats.MiniGames.Fishing.FishingAreaController",
          "fishingHook": "../Hook", "slots": [{}], "_collectingObjects": ["../Fish"], "_penalizingObjects": ["../Junk"]}}],
          "children": [{{"name": "Left"}}{}]}}]}})",
                                               slotNames, slotObjects));
    return *island.FindChild("Water")->Get<FishingAreaController>();
  }

  // How many of `draws` new objects are fish, with the lanes holding as many fish and junk as given each time.
  static int FishOf(FishingAreaController& area, int draws, int fishRiding, int junkRiding) {
    int fish = 0;
    for (int i = 0; i < draws; ++i) {
      area.collectingObjectsCount = fishRiding;
      area.penalizingObjectsCount = junkRiding;
      if (area.GetRandomObject()->Name() == "Fish") ++fish;
    }
    return fish;
  }
};

TEST_F(FishingLanesTest, FishAreSevenInTenUpToTheMostThatMayRideAndJunkNeverFillsTheirSlots) {
  FishingAreaController& area = Area(10);  // eight fish at most, so two slots for junk
  RunFrames(1);
  struct Case {
    int fishRiding, junkRiding, atLeast, atMost;
  };
  for (const Case& c : {Case{0, 0, 110, 170},                    // of 200: about seven in ten
                        Case{7, 1, 110, 170}, Case{8, 0, 0, 0},  // all the fish that may ride: junk
                        Case{8, 1, 0, 0}, Case{3, 2, 200, 200},  // the junk's slots are full: fish
                        Case{8, 2, 200, 200}}) {
    const int fish = FishOf(area, 200, c.fishRiding, c.junkRiding);
    EXPECT_GE(fish, c.atLeast) << c.fishRiding << " fish and " << c.junkRiding << " junk riding";
    EXPECT_LE(fish, c.atMost) << c.fishRiding << " fish and " << c.junkRiding << " junk riding";
  }
}

// With no more slots than fish may fill, junk never comes: the lanes need more than eight slots.
TEST_F(FishingLanesTest, EightSlotsOrFewerCarryNoJunk) {
  FishingAreaController& area = Area(8);
  RunFrames(1);
  EXPECT_EQ(FishOf(area, 100, 0, 0), 100);
}

}  // namespace
