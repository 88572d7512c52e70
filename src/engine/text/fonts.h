#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {

struct GlyphPicture {
  Image image;   // white, with the letter's shape as its alpha
  int left = 0;  // of its bottom left corner, in pixels from the pen on the baseline
  int bottom = 0;
};

// The app's one typeface: the Latin font with those of the other scripts behind it, each opened when first needed.
// Reach it as Service<Fonts>().
class Fonts final {
 public:
  Fonts();
  ~Fonts();

  // How far the pen moves, in ems. The same at every size, so text wraps alike on every screen.
  float Advance(char32_t code);
  // What to add to that when `next` follows.
  float Kerning(char32_t code, char32_t next);
  GlyphPicture Rasterize(char32_t code, int pixelsPerEm);

 private:
  class Faces;
  std::unique_ptr<Faces> _faces;
};

}  // namespace engine
