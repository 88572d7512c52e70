#include <array>

#include "planes/outdoor/outdoor_planes.h"
#include "planes/outdoor/swipe_scroll.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Kivo::Planes::Outdoor::OutdoorPlanes;
using Kivo::Planes::Outdoor::SwipeScroll;

// Where the list's glide to a plane begins and ends, from the start page 1: past the end, it counts back.
TEST(OutdoorPlanesGlide, PassesTwoPagesAndCountsBackPastTheEnd) {
  struct Case {
    int total, item, from, to;
  };
  for (const Case& each : {Case{5, 3, 5, 3}, Case{5, 4, 1, -1}, Case{5, 1, 3, 1}, Case{1, 1, 2, 0}}) {
    int from = 0, to = 0;
    OutdoorPlanes::GlideTo(each.total, each.item, 2, from, to);
    EXPECT_EQ(from, each.from) << each.total << " planes, to the " << each.item << "th";
    EXPECT_EQ(to, each.to) << each.total << " planes, to the " << each.item << "th";
  }
}

class OutdoorTest : public EngineTest {
 protected:
  static constexpr std::array<const char*, 5> names = {"Candy", "Castle", "City", "Snow", "Tropic"};
  static const char* Name(int index) { return names[static_cast<std::size_t>(Modulo(index, 5))]; }

  // The centre garage is the selected one, its neighbours stand beside it, and the rest are hidden.
  void ExpectRingAround(int selected) {
    const float spacing = 48.66f;
    for (int offset = -2; offset <= 2; ++offset) {
      const Ref<Object> garage = FindObject(Name(selected + offset), Search::IncludeInactive);
      ASSERT_TRUE(garage);
      if (std::abs(offset) == 2) {
        EXPECT_FALSE(garage->IsActive()) << Name(selected + offset) << " beside " << Name(selected);
      } else {
        EXPECT_TRUE(garage->IsActive()) << Name(selected + offset) << " beside " << Name(selected);
        EXPECT_NEAR(garage->LocalPosition().x, spacing * static_cast<float>(offset), 1e-3f) << Name(selected + offset);
      }
    }
  }
};

// Turned past either end, the ring keeps its order: the garage that leaves on one side waits to come back on the other.
TEST_F(OutdoorTest, TheRingTurnsBothWaysAndWrapsRound) {
  Load("OutDoor");
  RunSeconds(1.5f);
  int selected = SwipeScroll::SelectedId();
  ExpectRingAround(selected);
  for (const bool next : {true, true, true, false, false, false, false, false, false}) {
    SwipeScroll::instance->OnTapButton(next);
    SwipeScroll::instance->OnTapButton(!next);  // while it turns, let go
    selected += next ? 1 : -1;
    RunSeconds(2);
    ASSERT_EQ(SwipeScroll::SelectedId(), Modulo(selected, 5));
    ExpectRingAround(selected);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
