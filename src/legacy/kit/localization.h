#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "legacy/kit/handlers.h"

namespace Engine::Localization {

// Texts by id from a table of tab-separated columns: the first line names the languages, column 0 holds the ids.
// Ids are kept lower-cased, so they are found in any letter case; "<br>" in a text is a line break.
class Localization {
 public:
  static constexpr char Separator = '\t';

  const std::string& Path() const { return mPath; }
  void SetPath(std::string path) { mPath = std::move(path); }

  const std::string& Language() const { return mLanguage; }
  // Ignored when empty, the same in any letter case, or not in the file; otherwise loads it and tells the handlers.
  void SetLanguage(const std::string& language);
  Common::Handlers<Localization&>& LanguageChanged() { return mLanguageChanged; }

  // Empties the table first, so a failed load leaves it empty.
  bool Load(const std::string& language);
  bool Load(std::istream& reader, const std::string& language);
  static bool LoadHeader(std::istream& reader, const std::string& language, int& index);
  static bool TryGetId(std::string_view line, std::string& id);
  static bool TryGetText(std::string_view line, int index, std::string& text);

  // The empty id gives the empty text; a missing one gives the id in braces.
  std::string Get(std::string_view id) const;
  std::string operator[](std::string_view id) const { return Get(id); }
  bool TryGetText(std::string_view id, std::string& text) const;
  bool Contains(std::string_view id) const;
  std::size_t Count() const { return mItems.size(); }
  void Clear() { mItems.clear(); }

 private:
  std::string mLanguage;
  std::string mPath;
  std::unordered_map<std::string, std::string> mItems;
  Common::Handlers<Localization&> mLanguageChanged;
};

}  // namespace Engine::Localization
