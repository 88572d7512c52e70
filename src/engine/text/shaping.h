#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Joins Arabic letters and puts each line of `text` into display order, ready to be drawn from left to right. Marks
// and digits stay as they are. The result must not be wrapped again: its first words are at its right end.
std::string ShapeForDisplay(std::string_view text);

// A paragraph with its letters joined but still in reading order, so that it can be cut into lines before these are
// turned round.
class ShapedParagraph final {
 public:
  // Takes the place of a letter that merged into its neighbour, so that indexes stay those of the source.
  static constexpr char32_t kMerged = 0xFEFF;

  explicit ShapedParagraph(std::u32string_view text);

  const std::u32string& Letters() const { return _letters; }
  bool IsRightToLeft() const { return _rightToLeft; }
  bool IsRightToLeft(size_t index) const { return _levels[index] % 2 != 0; }

  // The indexes of the line [first, end), from left to right.
  std::vector<size_t> DisplayOrder(size_t first, size_t end) const;

 private:
  std::u32string _letters;
  std::vector<uint32_t> _types;
  std::vector<signed char> _levels;
  bool _rightToLeft = false;
};

}  // namespace engine
