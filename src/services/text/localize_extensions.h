#pragma once

#include <string>
#include <string_view>

namespace Kivo::Utils::Extensions::LocalizeExtensions {

// The term in the current language, in display order: for Text::SetText, where it must not wrap. A text that may wrap,
// or a format that is still to be filled in, wants engine::Translate and Text::SetReadingOrderText instead.
std::string GetTermTranslation(std::string_view term);

}  // namespace Kivo::Utils::Extensions::LocalizeExtensions
