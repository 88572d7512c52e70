// The boiler's rule: what went in makes the recipe when each type of either is in the other, however often.
#include "boats/islands/games/potion/potion.h"

#include <gtest/gtest.h>

namespace {

using Boats::MiniGame::PotionRecipeMiniGame::IsRecipeBrewed;
using enum Boats::MiniGame::PotionRecipeMiniGame::PotionIngredientType;
using Type = Boats::MiniGame::PotionRecipeMiniGame::PotionIngredientType;

TEST(PotionRecipe, BothWaysMembershipDecidesTheGift) {
  struct Case {
    std::vector<Type> recipe, entered;
    bool brewed;
  };
  const Case cases[] = {
      {{Cake, Candy}, {Candy, Cake}, true},            // in either order
      {{Cake, Candy}, {Cake, Cake}, false},            // the candy is missing
      {{Cake, Cake}, {Cake, Cake}, true},              // a recipe of one type twice
      {{Cake, Cake}, {Cake, Candy}, false},            // the candy is not in it
      {{Cake, Candy}, {Cake, Candy, BatWing}, false},  // a third thrown in spoils the count
      {{Cake, Candy}, {Candy, Cake, Cake}, true},      // more of the same does not
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsRecipeBrewed(test.entered, test.recipe), test.brewed)
        << static_cast<int>(test.entered[0]) << " " << static_cast<int>(test.entered[1]);
  }
}

}  // namespace
