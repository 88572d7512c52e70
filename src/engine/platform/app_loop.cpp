#include "engine/platform/app_loop.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/content/addressing.h"
#include "engine/content/content_watch.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/platform/app_info.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/disk.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// All 64 bits, since the device's id is drawn from it.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// The splash's first frame, baked beside the catalogue: the window shows it before anything else is read.
std::optional<Image> SplashPicture() {
  const std::optional<std::string> png = ReadWholeFile(ContentFolder() / "splash.png", 8 << 20);
  return png ? DecodePng(*png) : std::nullopt;
}

// Until the first scene is up, the window keeps the splash's picture.
void RunFrames(Runtime& runtime, Window& window, int count, const SceneLoad& first) {
  const auto draw = [&] {
    if (!first.IsDone()) return;
    DrawFrame();
    window.Present();
  };
  for (int frame = 1; frame < count && !IsSuspended(); ++frame) runtime.RunFrame();
  IsSuspended() ? draw() : runtime.RunFrame(draw);
}

void Play(const std::string& firstScene) {
  std::optional<Window> window;  // first, so that it closes after all that was drawn in it is freed
  std::optional<Runtime> runtime;
  {
    // Checking the packs takes as long as opening the window with the splash's picture, and needs neither.
    const RuntimeOptions options{.contentFolder = ContentFolder(), .dataFolder = UserDataFolder(), .seed = FreshSeed()};
    std::exception_ptr failed;
    std::jthread opening([&] {
      try {
        runtime.emplace(options);
      } catch (...) {
        failed = std::current_exception();
      }
    });
    std::future<std::optional<Image>> splash = std::async(std::launch::async, SplashPicture);
    window.emplace(WindowSettings{.title = std::string(kAppName), .picture = [&] { return splash.get(); }});
    opening.join();
    if (failed) std::rethrow_exception(failed);
  }
  const StopSignals stops;
  InstallDevice(MakeDesktopDevice());
  OpenSpeaker();

  const SceneLoad load = LoadScene(firstScene, {.mode = SceneMode::Single});
  ContentWatch watch(ContentFolder());
  FramePacer pacer;
  const Steady::time_point start = Steady::now();
  Steady::time_point last = start;
  while (PumpEvents(*window) && !IsQuitRequested()) {
    if (load.Failed()) throw std::runtime_error(load.Error());
    const Steady::time_point now = Steady::now();
    watch.Poll(Duration(now - start).count());
    if (const int frames = pacer.FramesDue(Duration(now - last).count())) {
      RunFrames(*runtime, *window, frames, load);
    } else {
      std::this_thread::sleep_for(Duration(pacer.SecondsUntilDue()));
    }
    last = now;
  }
  NotifyQuit();
}

}  // namespace

int RunApp(const std::string& firstScene) {
  try {
    Play(firstScene);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot run: {}\n", kAppName, error.what());
    return 1;
  }
}

}  // namespace engine
