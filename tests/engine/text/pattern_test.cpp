/*
 * Checks that patterns match by Unicode letters and case, refuse broken text without throwing, and
 * find and replace groups.
 */
#include "engine/text/pattern.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Pattern, KnowsUnicodeAndSurvivesBrokenText) {
  const Pattern word(R"(^\p{L}\w*$)");
  EXPECT_TRUE(word.Matches("שלום1"));
  EXPECT_FALSE(word.Matches("1שלום"));
  EXPECT_FALSE(word.Matches("ab\xff"));
  EXPECT_FALSE(word.Matches({}));
  EXPECT_TRUE(Pattern("^ÅSA$", Pattern::Case::Ignore).Matches("åsa"));
  EXPECT_THROW(Pattern("(open"), std::invalid_argument);
}

TEST(Pattern, FindsGroupsAndReplacesWithALongerText) {
  // The whole match comes first, then one entry for each group, blank where the group took no
  // part.
  EXPECT_THAT(*Pattern("(x)?(\\w+)@(\\w+)(!)?").Find("to: é@b."), testing::ElementsAre("é@b", "", "é", "b", ""));
  EXPECT_EQ(Pattern("(\\d)").Replace("a1b2", "<<$1$1>>"), "a<<11>>b<<22>>");
}

}  // namespace
}  // namespace engine
