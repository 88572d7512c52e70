/*
 * Runs the app frame by frame for a script and keeps count of its costs and errors. The
 * constructor prepares the device before the runtime, StartApp loads the first scene, and Run,
 * RunUntil and GoToScene all advance through Step. Step feeds the fingers, runs one frame, records
 * its cost and notes whether the app has quit. Once it has, Step fails, so loops that may outlast
 * the app must look at the quit flag first.
 */
#include "session.h"

#include <charconv>

#include "engine/content/addressing.h"
#include "engine/core/screen.h"
#include "engine/input/input_feed.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/render/drawing.h"
#include "words.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// Counted in frames, not by the wall clock: at 60 frames a second it is 600 steps.
constexpr float kLoadPatience = 10;  // seconds

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// The script's random numbers start from the inverted seed, so they do not repeat the game's. The
// log hook uses _allowed and _errors, which are declared before it and so outlive it. The runtime
// is declared after it and goes first, so the hook still hears errors logged as the runtime ends.
Session::Session(const Options& options)
    : device(engine::InstallFakeDevice()),
      random(~options.seed),
      _options(options),
      _hook([this](engine::LogLevel level, std::string_view message) { CountError(level, message); }) {
  device.facts.language = options.language;
  _runtime.emplace(engine::RuntimeOptions{
      .contentFolder = engine::ContentFolder(),
      .dataFolder = options.data,
      .seed = options.seed,
      .simulatedStart = engine::Clock::WallTime(std::chrono::seconds(options.date)),
  });
  Resize(options.size);
  if (options.draw) engine::AllowOffscreenDrawing();
}

void Session::StartApp() {
  // The flag is set before loading, so a first scene that fails is not tried again by a later
  // call.
  if (std::exchange(_started, true)) return;
  for (const std::string& setting : _options.settings) {
    // Splits at the first '=', so the value may hold more of them: A=b=c sets A to b=c.
    const std::size_t equals = setting.find('=');
    engine::OverrideSetting(setting.substr(0, equals), setting.substr(equals + 1));
  }
  GoToScene(_options.scene);
}

void Session::GoToScene(const std::string& address) {
  const engine::SceneLoad load = engine::LoadScene(address, {.mode = engine::SceneMode::Single});
  // The result is not needed here, since the load itself tells below whether it failed or ran out
  // of time.
  RunUntil([&] { return load.IsDone(); }, kLoadPatience);
  if (!load.Succeeded()) Fail("cannot load scene '{}': {}", address, load.IsDone() ? load.Error() : "timed out");
}

void Session::EndApp() {
  // Step has already given the notice if the app quit by itself, so it is given once at most. The
  // flag also makes any later Step fail rather than use the runtime that is destroyed next.
  if (!std::exchange(_quit, true)) engine::NotifyQuit();
  _runtime.reset();
}

void Session::Step() {
  if (_quit) Fail("the app has quit");
  if (engine::IsSuspended()) return;

  for (const auto& [finger, aim] : followingFingers) {
    // Moves come before the frame, so that it sees them. With no aim the finger stays where it
    // last was.
    if (const std::optional<engine::Vec2> point = aim()) engine::FeedMove(finger, heldFingers[finger] = *point);
  }
  const Clock::time_point start = Clock::now();
  double drawing = 0;
  _runtime->RunFrame([&] {
    if (drawsEveryFrame) drawing = Draw();
  });
  const double frame = MillisecondsSince(start);
  // Drawing happens inside the frame, so its time is taken off. A frame of 20 ms with 5 ms of
  // drawing gives 15 ms of logic and, against 16.67 ms, about 3.33 ms late. A quick frame adds 0
  // and makes up for no slow one.
  _costs.logicMilliseconds.push_back(frame - drawing);
  _costs.lateMilliseconds += std::max(0.0, frame - engine::kFrameSeconds * 1000);

  // Comes after the clock is read, so any time spent here is not charged to the frame.
  engine::KeepPaceWithHttp();
  // The request must be cancelled before it is read on the next line, or the run would end all the
  // same.
  if (ignoresQuit) engine::CancelQuit();
  _quit = engine::IsQuitRequested();
  if (_quit) engine::NotifyQuit();
}

void Session::Run(float seconds) {
  // Stops quietly when the app quits, where another Step would fail.
  for (int frame = FramesIn(seconds); frame > 0 && !_quit; --frame) Step();
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before each step, so one that already holds runs no frame, and once
  // more at the end for the last frame. Steps while suspended count too, so the wait still ends.
  for (int frame = FramesIn(seconds); frame > 0 && !condition(); --frame) Step();
  return condition();
}

void Session::RequireDrawing() const {
  if (!_options.draw) Fail("this run has --no-draw");
}

double Session::Draw() {
  const Clock::time_point start = Clock::now();
  _costs.drawCalls = std::max(_costs.drawCalls, engine::DrawFrame().drawCalls);
  return _costs.drawMilliseconds.emplace_back(MillisecondsSince(start));
}

void Session::CountError(engine::LogLevel level, std::string_view message) {
  const auto isIn = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
  if (level >= engine::LogLevel::Error && std::ranges::none_of(_allowed, isIn)) ++_errors;
}

void Resize(std::string_view size) {
  constexpr int kLargest = 8192;
  int width = 0, height = 0;
  const char* middle = std::from_chars(size.begin(), size.end(), width).ptr;
  // The whole text must be used up, so "1280x720p" fails. A missing or overflowing number leaves
  // its 0 in place, and the range check below refuses it.
  const bool isWellFormed =
      middle != size.end() && *middle == 'x' && std::from_chars(middle + 1, size.end(), height).ptr == size.end();
  if (!isWellFormed || std::min(width, height) < 1 || std::max(width, height) > kLargest) {
    Fail("'{}' is not a size like 1280x720", size);
  }
  engine::SetScreenSize(width, height);
}

// Rounds to the nearest frame: at 60 a second, 0.5 gives 30 and 0.005 gives 0, which runs nothing.
int FramesIn(float seconds) { return engine::RoundToInt(seconds / engine::kFrameSeconds); }

}  // namespace playtest
