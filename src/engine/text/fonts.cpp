/*
 * Finds, measures and draws letters with FreeType, trying a fixed row of fonts for each character.
 * Advance, Kerning and Rasterize all go through Faces::Find, which remembers the face and glyph
 * index it found for a character. Measures are taken in font units and given in ems, so they don't
 * depend on the pixel size that Rasterize sets on the shared face.
 */
#include "engine/text/fonts.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>

#include "engine/content/reader.h"
#include "engine/content/store.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The first font that has a character wins. _fonts runs parallel to this list.
constexpr std::array kFallbackOrder = {"fonts/latin",  "fonts/fallback", "fonts/arabic",
                                       "fonts/hebrew", "fonts/japanese", "fonts/korean"};

// Control characters, direction marks and joiners.
bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace

class Fonts::Faces final {
 public:
  struct Glyph {
    FT_Face face = nullptr;  // none: nothing is drawn
    FT_UInt index = 0;
    float advance = 0;
  };

  Faces() { FT_Init_FreeType(&_library); }
  // Also frees the faces still open. This runs before the members are destroyed, so the bytes the
  // faces read from are still there.
  ~Faces() { FT_Done_FreeType(_library); }

  const Glyph& Find(char32_t code) {
    const auto [known, isNew] = _glyphs.try_emplace(code);
    // An invisible character keeps the empty glyph: no face and no advance.
    if (isNew && !IsInvisible(code)) known->second = Search(code);
    return known->second;
  }

 private:
  struct Font {
    bool tried = false;
    std::string bytes;  // the face reads from them for as long as it lives
    FT_Face face = nullptr;
  };

  Glyph Search(char32_t code) {
    for (size_t i = 0; i < _fonts.size(); ++i) {
      const FT_Face face = Open(i);
      // FreeType gives index 0 for a character the font lacks.
      if (const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0) return Measure(face, index);
    }
    return Measure(Open(0), 0);  // the empty box
  }

  static Glyph Measure(FT_Face face, FT_UInt index) {
    if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
    // For example, 600 units in a font of 1000 units per em make 0.6.
    return {face, index, static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
  }

  FT_Face Open(size_t index) {
    Font& font = _fonts[index];
    // Marked before the attempt, so a font that fails is logged once and stays null.
    if (std::exchange(font.tried, true)) return font.face;
    try {
      font.bytes = ReadContent(kFallbackOrder[index], "font");
      if (FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(font.bytes.data()),
                             static_cast<FT_Long>(font.bytes.size()), 0, &font.face) != 0) {
        LogError("{} is not a usable font", kFallbackOrder[index]);
      }
    } catch (const ContentError& error) {
      LogError("{}", error.what());
    }
    return font.face;
  }

  FT_Library _library = nullptr;
  std::array<Font, kFallbackOrder.size()> _fonts;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code) { return _faces->Find(code).advance; }

float Fonts::Kerning(char32_t code, char32_t next) {
  // The first reference survives the second lookup, because an unordered_map doesn't move its
  // elements when it grows.
  const Faces::Glyph &left = _faces->Find(code), &right = _faces->Find(next);
  // Kerning exists only between glyphs of one face.
  if (!left.face || left.face != right.face) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(left.face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / left.face->units_per_EM;
}

GlyphPicture Fonts::Rasterize(char32_t code, int pixelsPerEm) {
  const Faces::Glyph& glyph = _faces->Find(code);
  if (!glyph.face || FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
      FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = glyph.face->glyph;
  const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
  // FreeType measures bitmap_top up from the baseline: with a top of 18 and a height of 24, the
  // bottom lies at -6.
  GlyphPicture picture{Image(width, height), slot->bitmap_left, slot->bitmap_top - height};
  for (int y = 0; y < height; ++y) {
    // FreeType's rows start at the top and the picture's at the bottom: of 24 rows, y = 0 reads
    // row 23.
    const unsigned char* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(height - 1 - y) * slot->bitmap.pitch;
    for (int x = 0; x < width; ++x) picture.image.At(x, y) = {255, 255, 255, row[x]};
  }
  return picture;
}

}  // namespace engine
