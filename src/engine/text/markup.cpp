/*
 * Splits a tagged UTF-8 text into decoded letters and one mark for each. A loop looks at the front
 * of what is left: a tag changes the open sizes or the open link, and a run of plain text gets the
 * marks in force. Sizes nest on a stack, while a new link replaces the open one.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <optional>

#include "engine/text/utf8.h"

namespace engine {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes `opening`, a value and the closing bracket off the front of `text`.
std::optional<std::string_view> TakeTag(std::string_view& text, std::string_view opening) {
  if (!text.starts_with(opening)) return std::nullopt;
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(opening.size(), close - opening.size());
  text.remove_prefix(close + 1);
  // The length check keeps a lone quote, which both starts and ends with one, from being cut.
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

MarkedText ReadMarkup(std::string_view text) {
  MarkedText marked;
  std::vector<float> sizes;
  int link = -1;
  while (!text.empty()) {
    if (const auto size = TakeTag(text, "<size=")) {
      // Stays 0 if no number can be read, which means the text's own size. Of "12.5" only the 12
      // counts.
      unsigned short value = 0;
      std::from_chars(size->data(), size->data() + size->size(), value);
      sizes.push_back(value);
    } else if (const auto id = TakeTag(text, "<link=")) {
      link = static_cast<int>(marked.links.size());
      marked.links.emplace_back(*id);
    } else if (!sizes.empty() && Take(text, "</size>")) {
      sizes.pop_back();
    } else if (link >= 0 && Take(text, "</link>")) {
      link = -1;
    } else {
      // The search starts at 1, so a '<' that opens no known tag is taken as text and the loop
      // moves on: "a<b" gives the runs "a" and "<b".
      const std::string_view run = text.substr(0, text.find('<', 1));
      marked.letters += DecodeUtf8(run);
      marked.marks.resize(marked.letters.size(), {.size = sizes.empty() ? 0 : sizes.back(), .link = link});
      text.remove_prefix(run.size());
    }
  }
  return marked;
}

MarkedText Unmarked(std::string_view text) {
  MarkedText marked;
  marked.letters = DecodeUtf8(text);
  marked.marks.resize(marked.letters.size());
  return marked;
}

}  // namespace engine
