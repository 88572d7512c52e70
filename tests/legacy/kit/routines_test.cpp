/*
 * Steps a coroutine manager by hand and records in a string the order in which actions, queues and
 * done steps run. Single actions are checked update by update, while queues are updated in a loop
 * until a condition holds. The queues are checked for work added while they run, for done steps
 * that run once and for being taken again.
 */
#include "legacy/kit/routines.h"

#include <gtest/gtest.h>

namespace Engine::Common {
namespace {

// Updates until the condition holds, at most ten seconds of the wall clock.
bool UpdateUntil(CoroutineManager& manager, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition() && std::chrono::steady_clock::now() < end) manager.Update(0.016);
  // Asked again, so that a condition met by the last update counts even when the time has run out.
  return condition();
}

TEST(Routines, ActionsRunOnTheUpdateTheirWaitsLeadTo) {
  CoroutineManager manager;
  std::string ran;
  manager.StartAction([&] { ran += "a"; });
  manager.StartAction(0, [&] { ran += "b"; });
  manager.Update(0);
  EXPECT_EQ(ran, "");
  manager.Update(0);
  // The first update runs neither action. The one without a wait runs in the second, and a wait of
  // 0 costs one update more.
  EXPECT_EQ(ran, "a");
  manager.Update(0);
  EXPECT_EQ(ran, "ab");
  EXPECT_EQ(manager.RunningCount(), 0u);
  EXPECT_DOUBLE_EQ(manager.Timer(), 0);

  const Routine never = manager.StartAction(60, [&] { ran += "never"; });
  manager.Update(0), manager.Update(0);
  EXPECT_TRUE(manager.Stop(never));
  EXPECT_FALSE(manager.Stop(never));
  for (int i = 0; i < 5; ++i) manager.Update(1);
  EXPECT_EQ(ran, "ab");
  EXPECT_DOUBLE_EQ(manager.Timer(), 5);
}

TEST(Routines, AQueueRunsItsRoutinesInTurnAndThenItsDoneStepsOnce) {
  CoroutineManager manager;
  std::string ran;
  std::chrono::steady_clock::time_point first, second;
  const std::shared_ptr<CoroutineQueue> queue = manager.StartQueue();
  queue->AddAction([&] { ran += "1", first = std::chrono::steady_clock::now(); })
      .AddAction(0.5,
                 [&] {
                   ran += "2", second = std::chrono::steady_clock::now();
                   queue->AddAction([&] { ran += "+"; });  // added while the last one runs: it still runs
                 })
      .OnDone([&] { ran += "3"; });
  queue->DoneEvent().Add([&](CoroutineQueue&) { ran += "4"; });
  ASSERT_TRUE(UpdateUntil(manager, [&] { return ran.size() == 5; }));
  EXPECT_EQ(ran, "12+34");
  // The loop passes 0.016 per update without sleeping, so half a second by that sum could pass in
  // far less; the queue's wait has to follow the real clock.
  EXPECT_GE(second - first, std::chrono::milliseconds(500));
  for (int i = 0; i < 5; ++i) manager.Update(0);
  EXPECT_EQ(ran, "12+34");
  EXPECT_EQ(manager.RunningCount(), 0u);

  // A finished queue is taken again, empty, by the next one that is asked for.
  EXPECT_EQ(manager.StartQueue(), queue);
  ASSERT_TRUE(UpdateUntil(manager, [&] { return manager.RunningCount() == 0; }));
  EXPECT_EQ(ran, "12+34");
}

TEST(Routines, AnAsyncQueueRunsWhatIsAddedWhileItRunsAndRefusesASecondStart) {
  CoroutineManager manager;
  AsyncQueue queue(&manager);
  std::string ran;
  queue.Add(CoroutineManager::AsyncAction([&] {
    ran += "a";
    queue.Add(CoroutineManager::AsyncAction([&] { ran += "b"; }));
  }));
  bool complete = false;
  EXPECT_TRUE(queue.Start([&] { complete = true; }));
  EXPECT_FALSE(queue.Start());
  ASSERT_TRUE(UpdateUntil(manager, [&] { return complete; }));
  EXPECT_EQ(ran, "ab");
  EXPECT_FALSE(queue.IsRunning());
  EXPECT_FALSE(AsyncQueue(nullptr).Start());
}

}  // namespace
}  // namespace Engine::Common
