/*
 * Holds what a preview run is asked to show, as plain values that ReadOptions returns and Stage
 * reads while it plays.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace preview {

// The defaults given here, such as 8 frames and 0 seconds, are written again as initializers in
// Options, so change both together.
inline constexpr const char* kUsage = R"(usage: preview [OPTION...] ADDRESS... OUT.png
Draws baked scenes, templates and sprites. Several make a contact sheet; an ADDRESS that ends in * stands for all the
templates and scenes that begin so.
  --after SECONDS   runs each for that long first (0)
  --state NAME      a strip of frames through one play of an animator state; give it again for more rows
  --clip ADDRESS    the same for a clip
  --frames N        frames in a strip (8)
  --every SECONDS   a strip of whatever happens, with frames that far apart
  --area X,Y,W,H    shows that part of the world, instead of the scene's own camera or the whole template
  --whole           shows the whole of a scene
  --live            keeps a template's game components and bodies, which are otherwise left out
  --size WxH        of each picture (1280x720 for one, less for several)
  --columns N
  --background HEX)";

struct Options {
  std::vector<std::string> addresses;
  std::string output;
  float after = 0;
  std::vector<std::string> states;
  std::string clip;
  int frames = 8;
  // At 0, Stage spaces a strip by the length of the state or clip; a positive value takes
  // precedence over that.
  float every = 0;
  std::optional<engine::Rect> area;
  bool whole = false;
  bool live = false;
  std::optional<glm::ivec2> size;
  int columns = 0;
  engine::Color background{0.788f, 0.827f, 0.871f};  // shows both white and dark shapes

  // `frames` alone makes no strip: with only --frames 12, Stage::Play still visits once.
  bool IsStrip() const { return !states.empty() || !clip.empty() || every > 0; }
};

// Throws std::invalid_argument.
Options ReadOptions(std::span<const std::string> arguments);

}  // namespace preview
