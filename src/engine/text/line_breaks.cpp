/*
 * Decides where a line of text may be broken by looking only at the two characters around the gap.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー々〜…）」』】〕》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.:;?!)]";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔《([";

bool IsWrittenWithoutBlanks(char32_t code) {
  return (code >= 0x3000 && code <= 0x30FF) ||  // punctuation and kana
         (code >= 0x3400 && code <= 0x9FFF) ||  // ideographs
         (code >= 0xFF00 && code <= 0xFF9F);    // full-width forms
}

}  // namespace

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\r' || code == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // Blanks stay with the line they follow, so a run of them allows a break only after its last.
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  // Checked before the general rule below, which would otherwise allow a break between す and 。.
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == U'-' || IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

}  // namespace engine
