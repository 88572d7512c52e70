/*
 * Uses FriBidi to join Arabic letters and to find the display order of mixed-direction text. The
 * constructor does what needs the whole paragraph: types, levels, then shaping. DisplayOrder works
 * on one line at a time, since wrapping must come between the two. ShapeForDisplay does both for
 * text that is not wrapped, with each source line as a paragraph of its own.
 */
#include "engine/text/shaping.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

#include "engine/text/utf8.h"

namespace engine {

ShapedParagraph::ShapedParagraph(std::u32string_view text) : _types(text.size()), _levels(text.size()) {
  if (text.empty()) return;
  std::vector<FriBidiChar> letters(text.begin(), text.end());
  const auto length = static_cast<FriBidiStrIndex>(letters.size());

  // Each step feeds the next: brackets need the types, levels need both, and joining needs the
  // levels.
  fribidi_get_bidi_types(letters.data(), length, _types.data());
  std::vector<FriBidiBracketType> brackets(letters.size());
  fribidi_get_bracket_types(letters.data(), length, _types.data(), brackets.data());

  // A translation may well begin with a Latin name, so any right-to-left letter decides, not the first letter.
  _rightToLeft = std::ranges::any_of(_types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type) != 0; });
  FriBidiParType direction = _rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Zero means failure; the letters then stay unjoined.
  if (fribidi_get_par_embedding_levels_ex(_types.data(), brackets.data(), length, &direction, _levels.data())) {
    std::vector<FriBidiArabicProp> joining(letters.size());
    fribidi_get_joining_types(letters.data(), length, joining.data());
    fribidi_join_arabic(_types.data(), length, _levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, _levels.data(), length, joining.data(),
                  letters.data());
  }
  _letters.assign(letters.begin(), letters.end());
}

// Returns indexes into the paragraph, not the line: three right-to-left letters at [4, 7) start as
// 4, 5, 6 and come back as 6, 5, 4.
std::vector<size_t> ShapedParagraph::DisplayOrder(size_t first, size_t end) const {
  std::vector<FriBidiStrIndex> order(end - first);
  std::iota(order.begin(), order.end(), static_cast<FriBidiStrIndex>(first));
  // A copy, because reordering resets the levels of blanks at the line's end, and another call may
  // cut the paragraph elsewhere.
  std::vector<FriBidiLevel> levels(_levels.data() + first, _levels.data() + end);
  // Marks are left before their letter: in right-to-left fonts they reach to the right of where the pen stands.
  [[maybe_unused]] const FriBidiLevel deepest =
      fribidi_reorder_line(0, _types.data() + first, static_cast<FriBidiStrIndex>(order.size()), 0,
                           _rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, levels.data(), nullptr, order.data());
  return {order.begin(), order.end()};
}

std::string ShapeForDisplay(std::string_view text) {
  const std::u32string source = DecodeUtf8(text);
  std::u32string shaped;
  // Reaching source.size() is intended: a text that ends in a line feed has an empty last
  // paragraph, and an empty text has one too.
  for (size_t first = 0; first <= source.size();) {
    const size_t end = std::min(source.find(U'\n', first), source.size());
    const ShapedParagraph paragraph(std::u32string_view(source).substr(first, end - first));
    for (const size_t index : paragraph.DisplayOrder(0, end - first)) {
      if (paragraph.Letters()[index] != ShapedParagraph::kMerged) shaped += paragraph.Letters()[index];
    }
    if (end < source.size()) shaped += U'\n';
    first = end + 1;
  }
  return EncodeUtf8(shaped);
}

}  // namespace engine
