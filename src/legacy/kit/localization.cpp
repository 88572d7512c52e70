/*
 * Reads a tab-separated table into a map from id to text for one language. The header line gives
 * the number of the language's column, and each later line supplies an id and the text in that
 * column. SetLanguage reloads the table and tells the handlers once that has worked. Loading and
 * lookups lower-case the id in the same way and must stay in step.
 */
#include "legacy/kit/localization.h"

#include <algorithm>

#include "legacy/kit/files.h"
#include "legacy/kit/utils.h"

namespace Engine::Localization {

namespace {

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

}  // namespace

void Localization::SetLanguage(const std::string& language) {
  // Load comes last because it empties the table, which a refused language must not do.
  if (language.empty() || Common::Utils::EqualsIgnoringCase(language, mLanguage) || !Load(language)) return;
  mLanguage = language;
  mLanguageChanged.Invoke(*this);
}

bool Localization::Load(const std::string& language) {
  Clear();
  std::unique_ptr<std::istream> reader = IO::FileEx::OpenRead(mPath);
  return reader && Load(*reader, language);
}

bool Localization::Load(std::istream& reader, const std::string& language) {
  int index = 0;
  if (!LoadHeader(reader, language, index)) return false;
  for (std::string line; std::getline(reader, line);) {
    std::string_view content = WithoutLineEnd(line);
    // For a blank line the search gives npos, which min cuts to the length, leaving an empty view.
    content.remove_prefix(std::min(content.find_first_not_of(" \t\v\f"), content.size()));
    if (content.empty() || content.front() == '#') continue;
    std::string id, text;
    if (!TryGetId(content, id) || !TryGetText(content, index, text)) continue;
    // Of two lines with the same id, the later one wins.
    mItems[Common::Utils::ToLower(id)] = std::move(text);
  }
  return true;
}

bool Localization::LoadHeader(std::istream& reader, const std::string& language, int& index) {
  std::string line;
  if (!std::getline(reader, line)) return false;
  std::string_view header = WithoutLineEnd(line);
  // A UTF-8 byte order mark would otherwise become part of the first column's name.
  if (header.starts_with("\xEF\xBB\xBF")) header.remove_prefix(3);
  if (header.empty()) return false;
  index = 0;
  // With the columns "id", "English" and "French", asking for "french" fails at 0 and 1 and
  // returns with index 2.
  for (std::size_t start = 0;; ++index) {
    const std::size_t end = std::min(header.find(Separator, start), header.size());
    if (Common::Utils::EqualsIgnoringCase(header.substr(start, end - start), language)) return true;
    if (end == header.size()) return false;
    start = end + 1;
  }
}

bool Localization::TryGetId(std::string_view line, std::string& id) {
  const std::size_t tab = line.find(Separator);
  if (tab == std::string_view::npos) return false;
  id = std::string(line.substr(0, tab));
  return true;
}

bool Localization::TryGetText(std::string_view line, int index, std::string& text) {
  std::size_t start = 0;
  for (int column = 0; column < index; ++column) {
    const std::size_t tab = line.find(Separator, start);
    if (tab == std::string_view::npos) return false;
    start = tab + 1;
  }
  // Without a further tab the length is npos less start, which substr cuts to the rest of the
  // line.
  text = std::string(line.substr(start, line.find(Separator, start) - start));
  for (std::size_t at = 0; (at = text.find("<br>", at)) != std::string::npos;) text.replace(at, 4, "\n");
  return true;
}

std::string Localization::Get(std::string_view id) const {
  if (id.empty()) return "";
  std::string text;
  return TryGetText(id, text) ? text : "{" + std::string(id) + "}";
}

bool Localization::TryGetText(std::string_view id, std::string& text) const {
  const auto found = mItems.find(Common::Utils::ToLower(id));
  if (found == mItems.end()) return false;
  text = found->second;
  return true;
}

bool Localization::Contains(std::string_view id) const { return mItems.contains(Common::Utils::ToLower(id)); }

}  // namespace Engine::Localization
