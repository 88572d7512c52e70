#include "engine/platform/stop_signals.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace engine {
namespace {

// A stop from outside is a request to quit, which the app's loop answers as it does a closed window, saving first;
// left ignored by a shell that started the app in the background, it is answered all the same.
TEST(StopSignals, AnInterruptOrATerminateAsksToQuitEvenWhereItWasIgnored) {
  for (const int stop : {SIGINT, SIGTERM}) {
    for (const auto before : {SIG_DFL, SIG_IGN}) {
      const auto kept = std::signal(stop, before);
      {
        const StopSignals stops;
        CancelQuit();
        std::raise(stop);
        EXPECT_TRUE(IsQuitRequested()) << stop;
        CancelQuit();
      }
      struct sigaction after = {};
      sigaction(stop, nullptr, &after);
      EXPECT_EQ(after.sa_handler, before) << stop;
      std::signal(stop, kept);
    }
  }
}

}  // namespace
}  // namespace engine
