#include "engine/platform/app_loop.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/content/addressing.h"
#include "engine/content/content_watch.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/platform/app_info.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacer.h"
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

void RunFrames(Runtime& runtime, Window& window, int count) {
  const auto draw = [&] {
    DrawFrame();
    window.Present();
  };
  for (int frame = 1; frame < count && !IsSuspended(); ++frame) runtime.RunFrame();
  IsSuspended() ? draw() : runtime.RunFrame(draw);
}

void Play(const std::string& firstScene) {
  Window window({.title = std::string(kAppName)});
  Runtime runtime({.contentFolder = ContentFolder(), .dataFolder = UserDataFolder(), .seed = FreshSeed()});
  InstallDevice(MakeDesktopDevice());
  OpenSpeaker();

  const SceneLoad load = LoadScene(firstScene, {.mode = SceneMode::Single});
  ContentWatch watch(ContentFolder());
  FramePacer pacer;
  const Steady::time_point start = Steady::now();
  Steady::time_point last = start;
  while (PumpEvents(window) && !IsQuitRequested()) {
    if (load.Failed()) throw std::runtime_error(load.Error());
    const Steady::time_point now = Steady::now();
    watch.Poll(Duration(now - start).count());
    if (const int frames = pacer.FramesDue(Duration(now - last).count())) {
      RunFrames(runtime, window, frames);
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
