#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

// Letters rasterised near the size they have on the screen, which keeps them crisp. Reach it as Service<GlyphAtlas>().
class GlyphAtlas final {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // none for a blank
    Rect area;                         // in ems from the pen on the baseline
    Rect uv;
  };

  // What it gives is good for this frame.
  const Glyph& Find(char32_t code, float pixelsPerEm);

 private:
  Glyph Add(char32_t code, int pixelsPerEm);
  PixelRect Reserve(int width, int height);
  void ForgetIfCrowded();

  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::vector<Asset<Texture>> _pages;
  PixelRect _shelf;  // the filled part of the last page's last row
  std::int64_t _frame = -1;
};

}  // namespace engine
