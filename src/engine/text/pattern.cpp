/*
 * Wraps PCRE2: an expression is compiled once, and copies of a Pattern share the compiled code.
 * Find and Replace only read that code, and Find makes its own match data for each call. Errors in
 * compiling and replacing become exceptions, while a search that fails counts as no match.
 */
#include "engine/text/pattern.h"

#include <array>
#include <stdexcept>

// Must be set before pcre2.h is included, as it decides that the plain pcre2_ names mean the 8-bit
// library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

namespace engine {
namespace {

// An empty view may have no address, which the library refuses.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

// A message too long for the buffer is cut short but still ends in a zero.
std::string Explain(int error) {
  std::array<PCRE2_UCHAR, 256> text{};
  pcre2_get_error_message(error, text.data(), text.size());
  return reinterpret_cast<const char*>(text.data());
}

}  // namespace

struct Pattern::Compiled {
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
  const auto options =
      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
  if (!code) throw std::invalid_argument(fmt::format("Pattern '{}' at {}: {}", expression, offset, Explain(error)));
  _compiled = std::make_shared<const Compiled>(Compiled{{code, pcre2_code_free}});
}

std::optional<std::vector<std::string_view>> Pattern::Find(std::string_view text) const {
  const pcre2_code* code = _compiled->code.get();
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  // Negative for no match and for errors alike, such as a match limit reached.
  if (pcre2_match(code, Units(text), text.size(), 0, 0, match.get(), nullptr) < 0) return std::nullopt;

  // One more than the expression has groups, as the whole match comes first. A group that took no
  // part keeps a default, empty view.
  std::vector<std::string_view> groups(pcre2_get_ovector_count(match.get()));
  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
  for (std::string_view& group : groups) {
    if (bounds[0] != PCRE2_UNSET) group = text.substr(bounds[0], bounds[1] - bounds[0]);
    bounds += 2;
  }
  return groups;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  constexpr auto kOptions = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
  // The extra place is for the closing zero that the library writes.
  std::string result(text.size() + 1, '\0');
  const auto substitute = [&] {
    PCRE2_SIZE size = result.size();
    const int outcome =
        pcre2_substitute(_compiled->code.get(), Units(text), text.size(), 0, kOptions, nullptr, nullptr,
                         Units(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
    if (outcome < 0 && outcome != PCRE2_ERROR_NOMEMORY) throw std::invalid_argument(Explain(outcome));
    // With "a" replaced by "bb" in "aaa", the first try has 4 places and learns that it needs 7,
    // zero included. The second succeeds and cuts the string to 6.
    result.resize(size);  // to the length of the result, or to the room it needs
    return outcome >= 0;
  };
  while (!substitute()) {
  }
  return result;
}

}  // namespace engine
