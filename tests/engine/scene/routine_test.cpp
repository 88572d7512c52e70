/*
 * Checks routines, delayed calls and events, the three ways a component has work done later or on
 * a signal. Counting and noting routines run on probes, and the number or diary tells how far each
 * one came. Time passes only through RunFrames and RunSeconds, so waits can be checked to the
 * frame.
 */
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using RoutineTest = ProbeTest;

// Counts before its first wait, so `number` is 1 as soon as the routine starts and grows by one
// after each wait.
Routine Count(Probe* probe, Wait wait) {
  for (;;) {
    ++probe->number;
    co_await wait;
  }
}

TEST_F(RoutineTest, WaitsLastWholeFramesAndFollowTheirClock) {
  struct Case {
    Wait wait;
    float timeScale;
    int frames;
  };
  for (const Case& each : {Case{Seconds(0), 1, 1}, Case{Seconds(1), 1, 60}, Case{Seconds(0.7f), 1, 42},
                           Case{Seconds(1), 0.5f, 120}, Case{RealSeconds(1), 0, 60}, Case{NextFrame(), 0, 1}}) {
    SetTimeScale(each.timeScale);
    Probe& probe = AddProbe("A");
    probe.Start(Count(&probe, each.wait));
    // One frame short of the wait nothing may have happened yet. At 60 frames a second 0.7 seconds
    // are 42 frames, and one second at half speed is 120.
    RunFrames(each.frames - 1);
    EXPECT_EQ(probe.number, 1) << each.frames;
    RunFrames();
    EXPECT_EQ(probe.number, 2) << each.frames;
  }
}

TEST_F(RoutineTest, GoesOnWhileDisabledAndEndsWhenDeactivated) {
  Probe& probe = AddProbe("A");
  const RoutineHandle counting = probe.Start(Count(&probe, NextFrame()));
  probe.SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(probe.number, 3);

  probe.Owner().SetActive(false);
  // A routine started on an inactive object does not reach even its first line, or `number` would
  // end at 4.
  EXPECT_FALSE(probe.Start(Count(&probe, NextFrame())).IsRunning());
  probe.Owner().SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(counting.IsRunning());
  EXPECT_EQ(probe.number, 3);
}

Routine Inner(Probe* probe) {
  probe->Note("inner");
  co_await Until([probe] { return probe->number > 0; });
  if (probe->number == 2) throw std::runtime_error("too many");
}

Routine Outer(Probe* probe) {
  co_await Inner(probe);
  probe->Note("outer");
}

TEST_F(RoutineTest, AnAwaitedRoutineIsAPartOfItsCaller) {
  Probe &ending = AddProbe("Ending"), &failing = AddProbe("Failing"), &stopped = AddProbe("Stopped");
  ending.Start(Outer(&ending));
  failing.Start(Outer(&failing));
  // Start runs up to the first wait, so Stopped still notes its inner step.
  stopped.Start(Outer(&stopped)).Stop();
  EXPECT_EQ(Diary("inner"), "Ending.inner Failing.inner Stopped.inner");

  // Stopped is given the number that would let it finish, to show that stopping the outer routine
  // ended the inner one too.
  ending.number = stopped.number = 1;
  failing.number = 2;
  RunFrames(2);
  EXPECT_EQ(Diary("outer"), "Ending.outer");
  // What Inner throws comes out of the co_await in Outer, so its note is skipped.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failing (Probe): too many")));
}

TEST_F(RoutineTest, DelayedCallsStackRepeatAndOutlastDeactivation) {
  Probe& probe = AddProbe("A");
  int once = 0, ticks = 0;
  probe.CallAfter("once", 0.5f, [&] { ++once; });
  // A second call of the same name joins the first and does not replace it.
  probe.CallAfter("once", 1, [&] { ++once; });
  probe.CallAfter("never", 1, [] { FAIL(); });
  probe.CallRepeating("tick", 0.5f, 0.25f, [&] { ++ticks; });
  probe.CancelCall("never");
  probe.Owner().SetActive(false);
  EXPECT_TRUE(probe.IsCallPending("once"));
  RunSeconds(1);
  EXPECT_FALSE(probe.IsCallPending("once"));
  // The ticks fall at 0.5, 0.75 and 1 second, which makes three.
  EXPECT_EQ(std::pair(once, ticks), std::pair(2, 3));

  DestroyNow(probe);
  RunSeconds(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, AnEventRunsOverASnapshotButNeverCallsTheDestroyed) {
  Probe &a = AddProbe("A"), &b = AddProbe("B"), &c = AddProbe("C"), &late = AddProbe("Late");
  Event<std::string_view> event;
  // A listens twice, and its hook takes away one of the two. In the first round the removed are
  // still called and the late one is not, but the destroyed C is left out.
  for (Probe* each : {&a, &b, &c, &a}) event.AddListener(each, &Probe::Note);
  Probe::hooks["A.hears"] = [&](Probe&) {
    event.RemoveListener(&a, &Probe::Note);
    event.RemoveListener(&b, &Probe::Note);
    event.AddListener(&late, &Probe::Note);
    DestroyNow(c);
  };
  event.Dispatch("hears");
  EXPECT_EQ(Diary("hears"), "A.hears B.hears A.hears");
  event.Dispatch("hears");
  EXPECT_EQ(Diary("hears"), "A.hears Late.hears");
}

}  // namespace
}  // namespace engine
