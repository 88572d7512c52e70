// What the elephant's basket may offer next: bows and circles while there is room on the tree, then the one star, and
// nothing at all when no offered template fits, rather than drawing for ever.
#include <vector>

#include <gtest/gtest.h>

#include "boats/islands/games/elephant/decoration_choice.h"

namespace {

using Kivo::Boats::MiniGames::Elephant::DecorationCount;
using Kivo::Boats::MiniGames::Elephant::Difference;
using Kivo::Boats::MiniGames::Elephant::OfferableTemplates;

constexpr Difference kStar = Difference::Star, kCircle = Difference::Circle, kBow = Difference::Bow;

TEST(ElephantDecorationChoice, OffersWhatTheTreeHasRoomForAmongTheFirstFiveTemplates) {
  const std::vector<Difference> usual{kCircle, kBow, kCircle, kBow, kStar, kCircle};
  struct Case {
    const char* what;
    std::vector<Difference> kinds;
    DecorationCount count;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {"an empty tree: bows and circles, not yet the star", usual, {0, 0, 0}, {0, 1, 2, 3}},
      {"every bow there: circles only", usual, {4, 2, 0}, {0, 2}},
      {"every circle there: bows only", usual, {1, 6, 0}, {1, 3}},
      {"every bow and circle: the star alone", usual, {4, 6, 0}, {4}},
      {"a full tree: nothing", usual, {4, 6, 1}, {}},
      {"a bow brought back from the sea after the star: nothing, not a loop", usual, {5, 6, 1}, {}},
      {"too many circles, no star yet: bows can't come and the star may not", usual, {4, 7, 0}, {}},
      {"no bow among the first five, and their circles full: nothing",
       {kCircle, kCircle, kStar, kCircle, kCircle, kBow},
       {0, 6, 0},
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OfferableTemplates(c.kinds, c.count), c.offered) << c.what;
}

}  // namespace
