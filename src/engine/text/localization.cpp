/*
 * Looks up texts by term in the current language, with English to fall back on. Each language's
 * table is read from content on its first lookup and then kept. SetLanguage switches the current
 * language and dispatches two events, the one for stale texts first.
 */
#include "engine/text/localization.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/content/store.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr Language kLanguages[] = {
    {"en", "English"}, {"ar", "Arabic", true}, {"he", "Hebrew", true}, {"ja", "Japanese"}, {"ko", "Korean"}};
// English has to stay first in the table.
constexpr const Language& kEnglish = kLanguages[0];

const Language* FindLanguage(std::string_view code) {
  const Language* found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

class Localization final {
 public:
  Localization() {
    // A device language that isn't in the table leaves English current.
    if (const Language* spoken = FindLanguage(CurrentDevice().Facts().language)) current = spoken;
  }

  const std::string* Find(const Language& language, std::string_view term) {
    const auto [table, isNew] = _tables.try_emplace(language.code);
    // A table that is absent or can't be read is kept as an empty one, so the attempt and its
    // error aren't repeated for every term.
    if (isNew) table->second = Read(language);
    const auto found = table->second.find(term);
    return found == table->second.end() ? nullptr : &found->second;
  }

  const Language* current = &kEnglish;
  Event<> textsAreStale;
  Event<> changed;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  static Table Read(const Language& language) {
    const std::string address = fmt::format("terms/{}", language.code);
    if (!HasContent(address)) return {};
    try {
      // The content must be one flat object of strings; other shapes throw and are logged below.
      return nlohmann::json::parse(ReadContent(address, "terms")).get<Table>();
    } catch (const std::exception& error) {
      LogError("Cannot read {}: {}", address, error.what());
      return {};
    }
  }

  std::map<std::string_view, Table> _tables;
};

}  // namespace

bool HasLanguage(std::string_view code) { return FindLanguage(code) != nullptr; }
const Language& CurrentLanguage() { return *Service<Localization>().current; }

void SetLanguage(std::string_view code) {
  Localization& localization = Service<Localization>();
  const Language* language = FindLanguage(code);
  // Comparing pointers is enough, as both lead into kLanguages. An unknown code changes nothing.
  if (!language || language == localization.current) return;
  localization.current = language;
  // Dispatched first, so listeners of `changed` run after the stale texts have been dealt with.
  localization.textsAreStale.Dispatch();
  localization.changed.Dispatch();
}

std::string Translate(std::string_view term) {
  if (term.empty()) return {};
  for (const Language* language : {&CurrentLanguage(), &kEnglish}) {
    if (const std::string* text = Service<Localization>().Find(*language, term)) return *text;
  }
  // The term itself stands in for the text it lacks.
  LogWarning("There is no term \"{}\"", term);
  return std::string(term);
}

std::string FillIn(std::string text, std::string_view value) {
  constexpr std::string_view kSlot = "{0}";
  // Fills the first slot only, and leaves a text without one as it is.
  if (const std::size_t slot = text.find(kSlot); slot != text.npos) text.replace(slot, kSlot.size(), value);
  return text;
}

// Asks only the English table, so a term found just in another language doesn't count.
bool HasTerm(std::string_view term) { return Service<Localization>().Find(kEnglish, term) != nullptr; }

Event<>& LanguageChanged() { return Service<Localization>().changed; }
Event<>& detail::TextsAreStale() { return Service<Localization>().textsAreStale; }

}  // namespace engine
