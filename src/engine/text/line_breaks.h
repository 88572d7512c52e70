#pragma once

namespace engine {

bool IsBlank(char32_t code);

// Whether a line may end between two neighbours: after blanks and hyphens, and almost anywhere in Japanese.
// Korean, like English, breaks between words.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
