/*
 * Turns a text into lines and placed characters, and answers which link or caret lies at a point.
 * The Typesetter reads tags, shapes paragraphs and measures every letter once, in ems. It then
 * breaks lines, again at smaller sizes if best fit asks for it, and only at the end gives the
 * characters their positions. Breaking works in reading order; display order matters only in
 * placing. All steps share one layout, whose font size must be set before any width is asked for.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/content/type.h"
#include "engine/core/service.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"

namespace engine {
namespace {

// In ems. The same for every script, so that a line does not jump when a fallback font joins in.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.97f;

// Added to the box in every comparison, since sums of rounded widths may come out slightly too
// large.
constexpr float kTolerance = 0.01f;  // a box made exactly as wide as its text must not wrap it
// Sizes are also rounded down to whole units, so from 40 the tries are 38, 36, 34 and so on.
constexpr float kBestFitStep = 0.95f;

class Typesetter final {
 public:
  Typesetter(std::string_view text, const TextStyle& style, const Rect& box)
      : _text(style.richText ? ReadMarkup(text) : Unmarked(text)), _style(style), _box(box) {
    // Has to come before measuring, because shaping replaces letters with joined forms that have
    // other widths.
    SplitParagraphs();
    Fonts& fonts = Service<Fonts>();
    const std::u32string& letters = _text.letters;
    for (size_t i = 0; i < letters.size(); ++i) {
      // At the last letter, i + 1 reads the string's closing zero, which is allowed. Kerning
      // counts toward the earlier letter in reading order.
      _advances.push_back(fonts.Advance(letters[i]) + fonts.Kerning(letters[i], letters[i + 1]));
    }
  }

  // Can be called only on a temporary, as it moves the results out of the members.
  TextLayout Run() && {
    BreakLines(_style.size);
    // Stops at the minimum even if the text is still too large, and does not shrink below 1 by
    // choice of the loop's test. A minimum at or above the style's size prevents shrinking
    // altogether.
    while (_style.bestFit && _layout.fontSize > std::max(_style.minSize, 1.f) && !Fits()) {
      BreakLines(std::max(_style.minSize, std::floor(_layout.fontSize * kBestFitStep)));
    }
    Place();
    _layout.links = std::move(_text.links);
    return std::move(_layout);
  }

 private:
  struct Paragraph {
    size_t first = 0;
    size_t end = 0;  // its line feed, or the text's end
    std::optional<ShapedParagraph> shaped;
  };

  void SplitParagraphs() {
    std::u32string& letters = _text.letters;
    // The bound includes letters.size(), so there is at least one paragraph, and a final line feed
    // opens an empty one.
    for (size_t first = 0; first <= letters.size();) {
      const size_t end = std::min(letters.find(U'\n', first), letters.size());
      Paragraph paragraph{first, end, std::nullopt};
      if (_style.readingOrder) {
        paragraph.shaped.emplace(std::u32string_view(letters).substr(first, end - first));
        // The shaped letters are as many as before, merged ones leaving a placeholder, so the
        // marks and paragraph bounds still hold.
        letters.replace(first, end - first, paragraph.shaped->Letters());
      }
      _paragraphs.push_back(std::move(paragraph));
      first = end + 1;
    }
  }

  // Tagged sizes shrink along with the rest: with a style of 40 fitted down to 20, a tag of 80
  // gives 40.
  float SizeOf(size_t index) const {
    const float tagged = _text.marks[index].size;
    return tagged > 0 ? tagged * _layout.fontSize / _style.size : _layout.fontSize;
  }
  float WidthOf(size_t index) const { return _advances[index] * SizeOf(index); }

  size_t WithoutTrailingBlanks(size_t first, size_t end) const {
    while (end > first && IsBlank(_text.letters[end - 1])) --end;
    return end;
  }

  // A word cut in two counts as not fitting, so best fit prefers smaller letters to broken words.
  bool Fits() const {
    return !_cutAWord && _layout.size.x <= _box.Width() + kTolerance && _layout.size.y <= _box.Height() + kTolerance;
  }

  void BreakLines(float fontSize) {
    // Drops the lines of the previous try, whose sizes no longer hold.
    _layout = {};
    _layout.fontSize = fontSize;
    _cutAWord = false;
    for (const Paragraph& paragraph : _paragraphs) {
      size_t first = paragraph.first;
      // The test comes last so that an empty paragraph still gets its line.
      do {
        const size_t end = _style.wrap ? EndOfLine(first, paragraph.end) : paragraph.end;
        AddLine(first, end);
        first = end;
      } while (first < paragraph.end);
      // The line feed belongs to the line it ends: "ab\ncd" gives the lines [0, 3) and [3, 5).
      if (paragraph.end < _text.letters.size()) ++_layout.lines.back().end;
    }
  }

  // Returns more than `first` whenever `first` is below `limit`, or BreakLines would never finish.
  // That is why the first character stays even if it is wider than the box.
  size_t EndOfLine(size_t first, size_t limit) {
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < limit; ++i) {
      // Noted before the width is tested, so the letter that does not fit may itself start the
      // next line.
      if (i > first && MayBreakBetween(_text.letters[i - 1], _text.letters[i])) lastBreak = i;
      width += WidthOf(i);
      // Blanks may hang over the edge, and characters without width stay with the letter before
      // them.
      if (i == first || width <= _box.Width() + kTolerance || IsBlank(_text.letters[i]) || _advances[i] == 0) continue;
      if (lastBreak > first) return lastBreak;
      _cutAWord = true;
      return i;
    }
    return limit;
  }

  // Until Place, `top` is the distance below the top of the text.
  void AddLine(size_t first, size_t end) {
    TextLine line{.first = first, .end = end};
    // An empty line has no letters to measure and takes the height of the layout's own size.
    float largest = first == end ? _layout.fontSize : 0;
    for (size_t i = first; i < end; ++i) largest = std::max(largest, SizeOf(i));
    for (size_t i = first, shown = WithoutTrailingBlanks(first, end); i < shown; ++i) line.width += WidthOf(i);
    line.height = largest * kLineHeight;
    // Spacing stretches the distance between lines but not the lines: two lines at size 40 are 50
    // high each, and with a spacing of 1.5 the second starts at 75, for a total of 125.
    if (!_layout.lines.empty()) line.top = _layout.lines.back().top + _layout.lines.back().height * _style.lineSpacing;
    _layout.size = {std::max(_layout.size.x, line.width), line.top + line.height};
    _layout.lines.push_back(line);
  }

  void Place() {
    // Y points up. In a box from 0 to 100, a text 50 high has its top at 100 when aligned to the
    // top, 75 in the middle and 50 at the bottom.
    const float top = _box.max.y - (_box.Height() - _layout.size.y) * (1 - AlignmentPoint(_style.alignment).y);
    _layout.characters.resize(_text.letters.size() + 1);
    // Lines and paragraphs run in the same order, so this only moves forward. A line that starts
    // at a paragraph's end still belongs to it: it is the line of an empty paragraph.
    auto paragraph = _paragraphs.begin();
    for (TextLine& line : _layout.lines) {
      while (line.first > paragraph->end) ++paragraph;
      line.top = top - line.top;
      PlaceLine(line, *paragraph);
    }
  }

  void PlaceLine(const TextLine& line, const Paragraph& paragraph) {
    // Leaves out the line feed, which gets its caret place at the end of this method.
    const size_t end = std::min(line.end, paragraph.end);
    const size_t shown = WithoutTrailingBlanks(line.first, end);
    const bool rightToLeft = paragraph.shaped && paragraph.shaped->IsRightToLeft();
    const float side = AlignmentPoint(_style.alignment).x;
    const float left = _box.min.x + (_box.Width() - line.width) * (rightToLeft ? 1 - side : side);
    // The height is the largest size times kLineHeight, so this lies kAscent ems of that size
    // below the top. Letters of different sizes thus share a baseline.
    const float baseline = line.top - line.height * kAscent / kLineHeight;

    const auto put = [&](size_t index, float x, bool backward) {
      // A caret before a right-to-left letter stands at the letter's right edge, while the
      // baseline starts at the left edge in both directions.
      _layout.characters[index] = {.code = _text.letters[index],
                                   .cursor = {backward ? x + WidthOf(index) : x, line.top},
                                   .baseline = {x, baseline},
                                   .width = WidthOf(index),
                                   .size = SizeOf(index),
                                   .link = _text.marks[index].link};
    };
    float x = left;
    for (const size_t index : DisplayOrder(paragraph, line.first, shown)) {
      put(index, x, paragraph.shaped && paragraph.shaped->IsRightToLeft(index - paragraph.first));
      x += WidthOf(index);
    }

    // Trailing blanks and the caret's last place hang beyond the line's end.
    if (rightToLeft) x = left;
    // In a right-to-left paragraph the blanks go on leftward from the line's left end, each placed
    // by its own width before the pen moves.
    for (size_t index = shown; index < end; ++index) {
      put(index, rightToLeft ? x - WidthOf(index) : x, rightToLeft);
      x += rightToLeft ? -WidthOf(index) : WidthOf(index);
    }
    // Only the paragraph's last line does this. In a wrapped line, `end` is the first character of
    // the next one, which places it itself.
    if (end == paragraph.end) _layout.characters[end] = {.cursor = {x, line.top}, .baseline = {x, baseline}};
  }

  // The shaped paragraph counts from its own start, so indexes are shifted before and after asking
  // it.
  static std::vector<size_t> DisplayOrder(const Paragraph& paragraph, size_t first, size_t end) {
    std::vector<size_t> order(end - first);
    std::iota(order.begin(), order.end(), first);
    if (paragraph.shaped) {
      order = paragraph.shaped->DisplayOrder(first - paragraph.first, end - paragraph.first);
      for (size_t& index : order) index += paragraph.first;
    }
    return order;
  }

  MarkedText _text;
  TextStyle _style;
  Rect _box;
  std::vector<Paragraph> _paragraphs;
  std::vector<float> _advances;  // ems
  TextLayout _layout;
  bool _cutAWord = false;
};

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("size", &TextStyle::size)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("alignment", &TextStyle::alignment)
      .Field("wrap", &TextStyle::wrap)
      .Field("richText", &TextStyle::richText)
      .Field("bestFit", &TextStyle::bestFit)
      .Field("minSize", &TextStyle::minSize)
      .Field("readingOrder", &TextStyle::readingOrder);
}

int TextLayout::LinkIndexAt(Vec2 point) const {
  for (const TextLine& line : lines) {
    if (point.y > line.top || point.y < line.top - line.height) continue;
    for (size_t i = line.first; i < line.end; ++i) {
      const PlacedCharacter& character = characters[i];
      // Measured from the baseline, as the cursor of a right-to-left letter is at its right edge.
      const float inside = point.x - character.baseline.x;
      if (character.link >= 0 && inside >= 0 && inside <= character.width) return character.link;
    }
  }
  return -1;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  const int index = LinkIndexAt(point);
  return index < 0 ? std::nullopt : std::optional(links[static_cast<size_t>(index)]);
}

// The nearest cursor wins, and the earlier character in a tie. Points above the text go to the
// first line, and points in a gap between lines to the lower one.
size_t TextLayout::CaretAt(Vec2 point) const {
  // The last line is left out of the search so that it is the answer for points below the text.
  // This needs at least one line.
  const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                 [&](const TextLine& each) { return point.y >= each.top - each.height; });
  const auto first = characters.begin() + static_cast<ptrdiff_t>(line->first);
  // The last line also offers the extra entry after the final character.
  const auto end = line + 1 == lines.end() ? characters.end() : characters.begin() + static_cast<ptrdiff_t>(line->end);
  const auto nearest = std::ranges::min_element(
      first, end, {}, [&](const PlacedCharacter& character) { return std::abs(character.cursor.x - point.x); });
  return static_cast<size_t>(nearest - characters.begin());
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  return Typesetter(text, style, box).Run();
}

}  // namespace engine
