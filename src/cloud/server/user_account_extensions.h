#pragma once

#include <string>
#include <string_view>

namespace Kivo::Utils::Extensions::UserAccountExtensions {

// A whole address: a local part of dotted words, of one letter or of two or more word characters, then four dotted
// numbers up to 255, or labels that start with a letter and end in a top-level name of 2 to 4 letters.
bool IsValidEmail(std::string_view email);
// Its first `maxLength` characters and "...", when it is longer.
std::string CutEmail(std::string_view userEmail, int maxLength);

}  // namespace Kivo::Utils::Extensions::UserAccountExtensions
