/*
 * Loads a scene of texts and checks how they react to a change of language and to taps. Font size
 * follows the language at once, while right-to-left text takes some frames to be split into lines
 * and put in order. Links are tapped through the positions in the text's layout.
 */
#include "engine/text/localization.h"
#include "engine/text/shaping.h"
#include "services/text/scale_text_font.h"
#include "tests/support/touch_test.h"

namespace {

using engine::FindObject;

class TextServicesTest : public TouchTest {
 protected:
  TextServicesTest() { Load("fixtures/screens/texts"); }

  static engine::Text& TextOf(std::string_view name) { return *FindObject(name)->Get<engine::Text>(); }

  // A shaped paragraph has its first line at its right end, so the lines from the bottom up make it whole again.
  static std::string Rejoined(std::string_view lines) {
    // For example, "d e\na b c" becomes "a b c d e": the rest is rejoined first, and the first
    // line goes last.
    const size_t end = lines.find('\n');
    return end == lines.npos ? std::string(lines)
                             : Rejoined(lines.substr(end + 1)) + " " + std::string(lines.substr(0, end));
  }
};

TEST_F(TextServicesTest, ALanguageTakesItsOwnSizeOrElseTheTextsOwn) {
  // Japanese comes last so that a size left over from Korean or Arabic would show.
  for (const auto& [code, size] : {std::pair("ko", 54), std::pair("ar", 44), std::pair("ja", 40)}) {
    engine::SetLanguage(code);
    EXPECT_EQ(TextOf("Scaled").style.size, size) << code;
  }
}

TEST_F(TextServicesTest, RightToLeftLinesReadFromTheTopEvenAfterQuickChangesAndRepeats) {
  engine::SetLanguage("ar");
  RunFrames(2);
  // Arrives while the Arabic text may still be in work; nothing of that may end up in the Hebrew
  // result.
  engine::SetLanguage("he");
  RunFrames(2);
  engine::Find<ScaleTextFont>()->ForceScaleFontSize();
  RunFrames(20);
  const std::string finished = TextOf("Scaled").Content();
  // At least three lines, or the order of lines would hardly be tested.
  EXPECT_GE(std::ranges::count(finished, '\n'), 2);
  EXPECT_EQ(Rejoined(finished), engine::ShapeForDisplay(engine::Translate("offline_text")));

  // Repeating the scaling on a finished text must not reverse its lines a second time.
  engine::Find<ScaleTextFont>()->ForceScaleFontSize();
  EXPECT_EQ(TextOf("Scaled").Content(), finished);
  engine::SetLanguage("en");
  EXPECT_EQ(TextOf("Scaled").Content(), engine::Translate("offline_text"));
  engine::SetLanguage("he");
  EXPECT_EQ(TextOf("Scaled").Content(), finished);
}

TEST_F(TextServicesTest, ATapOnABracketedSpanRunsItsEventAlsoWhereItWraps) {
  engine::Text& text = TextOf("Links");
  const std::string shown = "See this and then read the long terms too";
  // Positions in the string serve as indices into the layout, so the two must match in length,
  // apart from one extra character.
  ASSERT_EQ(text.Layout().characters.size(), shown.size() + 1);
  const auto tapOn = [&](std::string_view word) {
    Tap(text.Owner().ToWorld({text.Layout().characters[shown.find(word)].baseline + engine::Vec2(4, 10), 0}));
  };
  tapOn("See");
  EXPECT_FALSE(FindObject("First") || FindObject("Second"));
  tapOn("terms");
  EXPECT_TRUE(FindObject("Second"));
  tapOn("this");
  EXPECT_TRUE(FindObject("First"));
}

}  // namespace
