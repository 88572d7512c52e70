// Texts by term, in the current language. That is the device's at first, or English if we do not have it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

struct Language {
  std::string_view code;  // ISO 639-1
  std::string_view name;  // in English
  bool rightToLeft = false;
};

bool HasLanguage(std::string_view code);
const Language& CurrentLanguage();
// A language that we lack changes nothing.
void SetLanguage(std::string_view code);

// In reading order. A term that the language lacks is given in English, and an unknown one as it is, with a warning.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);
// The text with `value` in place of its "{0}".
std::string FillIn(std::string text, std::string_view value);

// Raised after a change, when every LocalizedText already shows the new language.
Event<>& LanguageChanged();

namespace detail {
Event<>& TextsAreStale();
}

}  // namespace engine
