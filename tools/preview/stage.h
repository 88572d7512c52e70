#pragma once

#include <functional>

#include "engine/render/image.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "tools/preview/options.h"

namespace preview {

// A run of the engine that holds one scene, template or sprite. Two stages of the same thing play alike.
class Stage final {
 public:
  // `state` may be empty. Throws std::runtime_error when the thing cannot be shown.
  Stage(const Options& options, const std::string& address, const std::string& state);

  // Runs through the frames that the options ask for, and calls `visit` at each.
  void Play(const std::function<void()>& visit);

  bool HasCamera() const;
  // Around everything that can be seen now.
  std::optional<engine::Rect> Bounds() const;
  // Shows that area from now on, whatever other cameras there are.
  void Frame(const engine::Rect& area);

 private:
  void PutOn(const std::string& address);
  void Animate(const std::string& state);
  void RunUntil(float seconds);

  const Options& _options;
  engine::Runtime _runtime;
  float _interval;  // seconds between the frames of a strip
  int _framesRun = 0;
};

// The options of a run on the content beside this program.
engine::RuntimeOptions RunOptions();

}  // namespace preview
