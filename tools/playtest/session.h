#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/fake_device.h"
#include "engine/runtime.h"
#include "options.h"

namespace playtest {

// What the frames have cost since this was last taken.
struct Costs {
  std::vector<double> logicMilliseconds;
  std::vector<double> drawMilliseconds;
  int drawCalls = 0;            // the most in one picture
  double lateMilliseconds = 0;  // how far the frames together overran a 60 Hz display, as a stutter or a wait
};

// One run of the app, from its start to its end, on a simulated clock.
class Session final {
 public:
  explicit Session(const Options& options);

  // Loads the first scene, once. It waits for the first command, so that `allow` can come before it.
  void StartApp();
  void GoToScene(const std::string& address);
  // Quits as the app does, so that all is saved.
  void EndApp();

  // As on a device, no frame runs while the app is paused. Step fails once the app has quit.
  void Step();
  void Run(float seconds);
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  // Fails under --no-draw.
  void RequireDrawing() const;
  void Allow(std::string text) { _allowed.push_back(std::move(text)); }
  int UnexpectedErrors() const { return _errors; }
  bool HasQuit() const { return _quit; }
  Costs TakeCosts() { return std::exchange(_costs, {}); }

  engine::FakeDevice& device;
  engine::Random random;                             // the script's own, which leaves the game's numbers alone
  std::map<std::int64_t, engine::Vec2> heldFingers;  // where each is, in pixels
  // Held fingers that keep to something on the screen: before each frame, each goes where its aim says, if anywhere.
  std::map<std::int64_t, std::function<std::optional<engine::Vec2>()>> followingFingers;
  // What `sweep` has tapped, by scene, path and place among namesakes, and whether the tap brought other things in.
  std::map<std::string, bool> sweptThings;
  bool drawsEveryFrame = false;
  bool ignoresQuit = false;
  bool wantsRestart = false;

 private:
  void CountError(engine::LogLevel level, std::string_view message);
  double Draw();  // gives the milliseconds it took

  Options _options;
  std::vector<std::string> _allowed;
  int _errors = 0;
  engine::LogHook _hook;
  std::optional<engine::Runtime> _runtime;
  bool _started = false;
  bool _quit = false;
  Costs _costs;
};

// "1280x720". Fails on anything else.
void Resize(std::string_view size);
int FramesIn(float seconds);

}  // namespace playtest
