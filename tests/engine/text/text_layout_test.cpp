/*
 * Checks the way of a text from its bytes to placed letters: decoding, shaping, wrapping, fitting,
 * tags and the choice of language. Layouts are compared through ShownLines, which turns placed
 * characters back into the strings a reader would see. The last test drives text components in a
 * scene instead.
 */
#include "engine/text/text_layout.h"

#include "engine/text/localization.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TextTest = EngineTest;
using Lines = std::vector<std::string>;

// Each line's letters from left to right, without the blanks that hang over its end.
Lines ShownLines(const TextLayout& layout) {
  Lines lines;
  for (const TextLine& line : layout.lines) {
    std::vector<PlacedCharacter> placed(&layout.characters[line.first], &layout.characters[line.end]);
    while (!placed.empty() && placed.back().code <= U' ') placed.pop_back();
    // Sorting by x turns reading order into what is seen from left to right. It is stable, so that
    // characters at the same x keep their order in the text.
    std::ranges::stable_sort(placed, {}, [](const PlacedCharacter& each) { return each.baseline.x; });
    std::u32string letters;
    for (const PlacedCharacter& each : placed) letters += each.code;
    lines.push_back(EncodeUtf8(letters));
  }
  return lines;
}

TEST_F(TextTest, WrapsEachScriptByItsOwnRules) {
  // Widths are in ems, so 4.5 at size 10 is a box 45 wide. A word too long for its line is cut,
  // Korean breaks at blanks, and a Japanese full stop may not begin a line, so the letter before
  // it moves down with it.
  const struct {
    const char* text;
    float ems;
    Lines lines;
  } cases[] = {
      {"", 4, {""}},
      {"one two three", 4.5f, {"one two", "three"}},
      {"a\n\nb\n", 4, {"a", "", "b", ""}},
      {"mmmmm", 2.9f, {"mmm", "mm"}},
      {"あいうえ。おか", 4, {"あいう", "え。おか"}},
      {"어른에게 부탁하세요", 7, {"어른에게", "부탁하세요"}},
      {"אבג דה Kivo 12 וז", 3.5f, {"הד גבא", "Kivo 12", "זו"}},
      {"ברוכים הבאים אל Kivo!", 30, {"!Kivo לא םיאבה םיכורב"}},  // the mark ends the line, far left
  };
  for (const auto& [text, ems, lines] : cases) {
    EXPECT_EQ(ShownLines(LayOutText(text, {.size = 10, .readingOrder = true}, {{0, 0}, {ems * 10, 100}})), lines);
  }
}

TEST_F(TextTest, ShapingJoinsArabicAndTurnsEachLineRoundOnce) {
  const std::string shaped = ShapeForDisplay("سلام 12\n(אב)");
  EXPECT_EQ(shaped, "12 \uFEE1\uFEFC\uFEB3\n(בא)");
  // Shaped text is already in the order it is seen, so laying it out without `readingOrder` must
  // not turn it again.
  EXPECT_EQ(ShownLines(LayOutText(shaped, {.wrap = false}, {})), (Lines{"12 \uFEE1\uFEFC\uFEB3", "(בא)"}));
  // Each byte of a broken sequence becomes a replacement character of its own: two for E3 81, one
  // for the F0 at the end.
  EXPECT_EQ(DecodeUtf8("a\xE3\x81z\xF0"), U"a\uFFFD\uFFFDz\uFFFD");
}

TEST_F(TextTest, BestFitShrinksRatherThanCutAWordOrOverflow) {
  const Rect box{{0, 0}, {200, 60}};
  // The size of 80 is an upper limit. It shrinks until the longer word fits the width and both
  // lines the height; more than 50 of the 60 used shows that it shrinks no further than needed.
  const TextLayout layout = LayOutText("Wonderful helicopters", {.size = 80, .bestFit = true}, box);
  EXPECT_EQ(ShownLines(layout), (Lines{"Wonderful", "helicopters"}));
  EXPECT_THAT(layout.size.y, testing::AllOf(testing::Gt(50), testing::Le(60)));
  EXPECT_EQ(LayOutText("Hi", {.size = 30, .bestFit = true}, box).fontSize, 30);
}

TEST_F(TextTest, TagsSizeAndLinkTheirLetters) {
  const TextLayout layout = LayOutText("a<size=80>b</size> <link=\"terms\">cd</link> 1<2", {}, {{0, 0}, {900, 200}});
  EXPECT_EQ(ShownLines(layout), Lines{"ab cd 1<2"});
  // Tags take up no characters, so 1 is the b, 2 the blank back at the default size, 4 the d
  // inside the link and 6 the digit after it. The `<` before the 2 opens no tag and stays as text.
  EXPECT_EQ(layout.characters[1].size, 80);
  EXPECT_EQ(layout.characters[2].size, 40);
  EXPECT_EQ(layout.LinkAt(layout.characters[4].baseline + Vec2(2)), "terms");
  EXPECT_EQ(layout.LinkAt(layout.characters[6].baseline + Vec2(2)), std::nullopt);
}

TEST_F(TextTest, TextsFollowTheLanguageBeforeItsListenersHearOfIt) {
  Object& label = Build(R"({"name": "Label", "components": [{"type": "Text"},
                                                            {"type": "LocalizedText", "term": "exit_leave"}]})");
  Lines heard;
  LanguageChanged().AddListener([&] { heard.push_back(label.Get<Text>()->Content()); });
  // Naming the current language again, or an unknown one, tells nobody, so four calls are heard
  // twice.
  for (const char* code : {"ko", "ko", "xx", "en"}) SetLanguage(code);
  EXPECT_EQ(heard, (Lines{"종료", "Leave"}));

  label.SetActive(false);
  // The inactive text misses this change and catches up when it is activated.
  SetLanguage("ja");
  label.SetActive(true);
  EXPECT_EQ(label.Get<Text>()->Content(), "終了");
}

}  // namespace
}  // namespace engine
