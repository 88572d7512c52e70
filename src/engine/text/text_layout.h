#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The point of a box that an alignment names, from (0, 0) at the bottom left to (1, 1).
inline Vec2 AlignmentPoint(Alignment alignment) {
  return Vec2(static_cast<int>(alignment) % 3, 2 - static_cast<int>(alignment) / 3) / 2.f;
}

struct TextStyle {
  static void Describe(Type<TextStyle>& type);

  float size = 40;        // of the em, in the box's units
  float lineSpacing = 1;  // times the usual distance between lines
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  bool richText = true;  // size and link tags
  bool bestFit = false;  // shrinks from `size` toward `minSize` until the text fits its box
  float minSize = 10;
  // The text is in reading order: letters are joined, each line is put into display order after wrapping, and
  // right-to-left paragraphs swap left and right alignment. Otherwise it is drawn from left to right as given.
  bool readingOrder = false;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
  char32_t code = 0;
  Vec2 cursor{};    // where a caret before this character has its top
  Vec2 baseline{};  // the left end of the character's piece of baseline
  float width = 0;
  float size = 0;
  int link = -1;  // index into TextLayout::links
};

struct TextLine {
  size_t first = 0;  // index of its first character
  size_t end = 0;    // where the next line starts
  float top = 0;
  float height = 0;
  float width = 0;  // without trailing blanks
};

// Where every character of a text lies in its box. Indexes count characters, not bytes, and leave out tags.
struct TextLayout {
  std::vector<PlacedCharacter> characters;  // and a last, empty one: the place of a caret at the end
  std::vector<TextLine> lines;              // from the top; never empty
  std::vector<std::string> links;
  float fontSize = 0;  // after best fit
  Vec2 size{};         // the widest line, and all lines' height

  int LinkIndexAt(Vec2 point) const;  // -1 for none
  std::optional<std::string> LinkAt(Vec2 point) const;
  // The caret position nearest to `point`.
  size_t CaretAt(Vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace engine
