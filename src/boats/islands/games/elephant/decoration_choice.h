#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Kivo::Boats::MiniGames::Elephant {

// The kind of an elephant's decoration.
enum class Difference { Star = 0, Circle = 1, Bow = 2 };

// How many of each kind the tree may hold: every bow and circle first, then the one star on top.
inline constexpr int kBowMaxCount = 4;
inline constexpr int kCircleMaxCount = 6;
inline constexpr int kStarMaxCount = 1;
inline constexpr int kOfferedTemplates = 5;  // only the first few templates are offered

struct DecorationCount {
  int bows = 0, circles = 0, stars = 0;

  bool Full() const { return bows >= kBowMaxCount && circles >= kCircleMaxCount && stars >= kStarMaxCount; }
};

// Whether a decoration of this kind may be offered next: bows and circles while there is room for them, and the star
// only once every bow and circle is there and no star is.
inline bool CanOffer(Difference kind, const DecorationCount& count) {
  switch (kind) {
    case Difference::Bow: return count.bows < kBowMaxCount;
    case Difference::Circle: return count.circles < kCircleMaxCount;
    case Difference::Star: return count.circles == kCircleMaxCount && count.bows == kBowMaxCount && count.stars == 0;
  }
  return false;
}

// The indices among the first offered templates whose kind may come next. Empty when none may: then nothing is
// offered, rather than drawing for ever.
inline std::vector<int> OfferableTemplates(std::span<const Difference> kinds, const DecorationCount& count) {
  std::vector<int> offerable;
  for (int i = 0; i < static_cast<int>(kinds.size()) && i < kOfferedTemplates; ++i) {
    if (CanOffer(kinds[i], count)) offerable.push_back(i);
  }
  return offerable;
}

}  // namespace Kivo::Boats::MiniGames::Elephant
