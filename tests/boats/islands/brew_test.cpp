// The brew's rule: a spoilt brew gives muck, and otherwise the last mushroom chooses the gift.
#include "boats/islands/games/brew/brew.h"

#include <gtest/gtest.h>

namespace {

using namespace Boats::MiniGame::WunchPunchMiniGame;

TEST(MushroomBrew, TheLastMushroomChoosesUnlessTheBrewIsSpoilt) {
  struct Case {
    bool spoilt;
    MushroomType last;
    BrewedGift gift;
  };
  const Case cases[] = {
      {false, MushroomType::Blue, BrewedGift::Sweet},      // orange, orange, blue
      {false, MushroomType::Orange, BrewedGift::Fruit},    // blue, blue, orange
      {false, MushroomType::Red, BrewedGift::NonEdible},   // any order ending in red
      {false, MushroomType::None, BrewedGift::NonEdible},  // no mushroom last, and yet not spoilt
      {true, MushroomType::Blue, BrewedGift::Spoilt},      // orange, a stone, blue
      {true, MushroomType::None, BrewedGift::Spoilt},      // a stone last
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GiftOfBrew(test.spoilt, test.last), test.gift) << test.spoilt << " " << static_cast<int>(test.last);
  }
}

}  // namespace
