/*
 * Feeds the pacer the time between displayed pictures and counts the game frames it asks for in
 * return.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplayUntilTheMachineIsTooSlow) {
  // Each case lasts ten seconds, so 600 frames are due. At 5 hertz that would take 12 frames a
  // picture; the pacer stops at 4, and 50 pictures give 200.
  for (const auto& [hertz, expected] : {std::pair(30, 600), {50, 600}, {60, 600}, {75, 600}, {144, 600}, {5, 200}}) {
    FramePacer pacer;
    int frames = 0;
    for (int picture = 0; picture < hertz * 10; ++picture) frames += pacer.FramesDue(1.0 / hertz);
    EXPECT_NEAR(frames, expected, 1) << hertz;
  }
}

TEST(FramePacer, JitterAtSixtyHertzNeitherSkipsNorDoublesAFrame) {
  FramePacer pacer;
  // The pictures are about 12.7 and 20.7 ms apart in turn, which averages one frame each.
  for (int picture = 0; picture < 600; ++picture)
    ASSERT_EQ(pacer.FramesDue(1.0 / 60 + (picture % 2 ? 0.004 : -0.004)), 1);
}

}  // namespace
}  // namespace engine
