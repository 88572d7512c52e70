/*
 * Sets a text's size and line spacing from a table by language and, for right-to-left languages,
 * rewrites the text with its line breaks fixed. ForceScaleFontSize applies the table first,
 * because the right-to-left pass reads its line breaks from a layout made at the new size. That
 * pass is a routine over several frames; `_written` tells its own output from a text set by
 * others, and `_source` keeps the original to start again from.
 */
#include "services/text/scale_text_font.h"

#include "engine/text/line_breaks.h"
#include "engine/text/localization.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace OrvelCore::Utils::TextFix {
namespace {

constexpr int kLargestFontSize = 300;

// Turns the whole string round and then each word back, so "ab cd ef" becomes "ef cd ab". Spaces
// keep their number, and a second call restores the input.
std::u32string ReverseWords(std::u32string words) {
  std::ranges::reverse(words);
  for (auto word = words.begin(); word != words.end();) {
    const auto end = std::find(word, words.end(), U' ');
    std::reverse(word, end);
    word = end == words.end() ? end : end + 1;
  }
  return words;
}

// Blanks at the ends go, since a space left at a wrap would move to the other end of the line when
// its words are reversed.
std::u32string TrimmedLine(const engine::TextLayout& layout, size_t index) {
  std::u32string letters;
  for (size_t i = layout.lines[index].first; i < layout.lines[index].end; ++i) {
    if (!letters.empty() || !engine::IsBlank(layout.characters[i].code)) letters += layout.characters[i].code;
  }
  while (!letters.empty() && engine::IsBlank(letters.back())) letters.pop_back();
  return letters;
}

}  // namespace

void LanguagesForScale::Describe(engine::Type<LanguagesForScale>& type) {
  type.Field("languageCode", &LanguagesForScale::languageCode)
      .Field("fontScale", &LanguagesForScale::fontScale)
      .Field("lineSpacing", &LanguagesForScale::lineSpacing);
}

void ScaleTextFont::Describe(engine::Type<ScaleTextFont>& type) {
  type.Field("isSelfExecute", &ScaleTextFont::isSelfExecute)
      .Field("languagesForScale", &ScaleTextFont::languagesForScale)
      .Field("text", &ScaleTextFont::text)
      .Action("ForceScaleFontSize", &ScaleTextFont::ForceScaleFontSize)
      .Action("AddDefaultLocales", &ScaleTextFont::AddDefaultLocales);
}

int ScaleTextFont::FixFontSize(int size) { return std::min(size, kLargestFontSize); }

void ScaleTextFont::OnCreate() {
  FindText();
  if (text) RememberStartValues();
}

void ScaleTextFont::OnEnable() { engine::LanguageChanged().AddListener(this, &ScaleTextFont::ScaleFontSize); }

void ScaleTextFont::OnDisable() {
  engine::LanguageChanged().RemoveListener(this, &ScaleTextFont::ScaleFontSize);
  // A pass that is cut short must not leave its half-turned words behind.
  _pass.Stop();
  // An empty `lastText` marks an unfinished pass; a finished text stays as it is.
  if (text && lastText.empty() && ShowsOwnWork()) text->SetReadingOrderText(_source);
}

void ScaleTextFont::RememberStartValues() {
  startFontSize = text->style.size;
  startLineSpacing = text->style.lineSpacing;
}

void ScaleTextFont::AddDefaultLocales() {
  FindText();
  if (!text) return;
  RememberStartValues();
  const auto entry = [&](const char* code, float factor) {
    // From a start size of 70, "ja" gets 87.5, cut to 87; from 240, "he" would get 360 and is held
    // at 300.
    return LanguagesForScale{code, FixFontSize(static_cast<int>(startFontSize * factor)), startLineSpacing};
  };
  languagesForScale = {entry("ko", 1.35f), entry("he", 1.5f), entry("ar", 1.5f), entry("ja", 1.25f)};
}

void ScaleTextFont::ScaleFontSize() {
  if (isSelfExecute) ForceScaleFontSize();
}

void ScaleTextFont::ForceScaleFontSize() {
  FindText();
  if (!text) return;
  _pass.Stop();
  ApplyTable();
  if (engine::CurrentLanguage().rightToLeft) ShowRightToLeft();
}

void ScaleTextFont::ApplyTable() {
  if (languagesForScale.empty()) return;
  const auto match = std::ranges::find_if(languagesForScale, [](const LanguagesForScale& entry) {
    return entry.languageCode.find(engine::CurrentLanguage().code) != std::string::npos;
  });
  const bool found = match != languagesForScale.end();
  // Without a match the start values return, which undoes the size of the language before.
  text->style.size = found ? static_cast<float>(match->fontScale) : startFontSize;
  text->style.lineSpacing = found ? match->lineSpacing : startLineSpacing;
}

void ScaleTextFont::ShowRightToLeft() {
  // Content that this component wrote is already turned and must not be shaped again.
  const std::string source = ShowsOwnWork() ? _source : text->Content();
  const std::string_view language = engine::CurrentLanguage().name;
  if (language == lastLanguage && source == _source && !lastText.empty()) return Write(lastText);

  lastLanguage = language;
  lastText.clear();
  _source = source;
  _pass = Start(FixRTL(source));
}

// Shaped text has its first word on the right. With the words reversed it wraps where a reader expects, and reversing
// each of the lines again gives the display order.
engine::Routine ScaleTextFont::FixRTL(std::string newText) {
  if (newText.empty()) co_return;
  std::erase(newText, '\r');
  const std::u32string shaped = engine::DecodeUtf8(engine::ShapeForDisplay(newText));

  std::u32string finalText;
  for (size_t first = 0; first <= shaped.size();) {
    const size_t end = std::min(shaped.find(U'\n', first), shaped.size());
    // Each paragraph is shown alone to learn its wraps: "C B A" is written as "A B C", and if that
    // breaks after B, the lines become "B A" and "C".
    Write(engine::EncodeUtf8(ReverseWords(shaped.substr(first, end - first))));
    first = end + 1;
    co_await engine::EndOfFrame();
    // Tested again for each line, because other code can set the text between frames.
    for (size_t line = 0; ShowsOwnWork() && line < text->Layout().lines.size(); ++line) {
      finalText += ReverseWords(TrimmedLine(text->Layout(), line)) + U'\n';
      co_await engine::NextFrame();
    }
    if (!ShowsOwnWork()) co_return;  // somebody has written a newer text
  }
  finalText.erase(finalText.find_last_not_of(U'\n') + 1);
  lastText = engine::EncodeUtf8(finalText);
  Write(lastText);
}

bool ScaleTextFont::ShowsOwnWork() const {
  // Reads `text` untested, so callers make sure of it first.
  return !_source.empty() && !text->style.readingOrder && text->Content() == _written;
}

// Taken by value, so writing `lastText` leaves the cached copy whole.
void ScaleTextFont::Write(std::string shown) {
  _written = std::move(shown);
  text->SetText(_written);
}

ENGINE_COMPONENT(ScaleTextFont);

}  // namespace OrvelCore::Utils::TextFix

void ScaleTextFont::FindText() {
  // A text that is already set is kept.
  if (!text) text = Get<engine::Text>();
}

ENGINE_COMPONENT(ScaleTextFont);
